"""Everyday English words for the generated exercises of the English course.
The generator keeps, for each lesson, the words whose letters that lesson
has taught, so the list only needs to be broad, not sorted."""

WORDS = """
a as ask asks sass
add adds ads all alas dad dads fad fads fall falls flask flasks lad lads lass
sad salad salads ska alfalfa
idea ideas ease else fee fees feed feeds seed seeds side sides slide slides
like likes life lake lakes leak leaks sake safe false fade fades file files
fill fills kill kills skill skills desk desks disk disks said aid aids lid lids
field fields deal deals dial dials jail sail sails kiss ski skis less sealed
asked aside idle ideal jade seek seeks sea seas die dies dies kale leaf
her here sure rule rules fur read reads red rid ride rides rise rises fire
fires dark far farm farms real fair fail failed dear lure use used user users
us usual rude rider fear fears fired free frees drill drum drums ruler
sulk surf fuel fruit rude rear rare lurk desire arise arises
yet try tries easy daily just start starts street streets first sky state
study style tea tray eat eats dry yes stay stays true trust sit sits fit fits
it its at treat treats tired kitty lady duty jury fly flies salty fist list
lists taste tastes eye eyes key keys yard yards rest test tests fast last
tree trees reader rusty sister dusty ready steady stair stairs diet daisy
the that they this his he she high light right sight huge girl great get gets
egg eggs dig digs fight sugar hurry teeth shy hat hats heat hear heard hide
hill hills hit hits hug hugs gift gifts gate gates hear here their there
three throat thirsty tight fright flight delight ghost hush shut shade shelf
legs dog
and an in be bring then than thin think thinks bank band baby bread bright
bus begin hand hands land ant kind find finds sun run runs fun nut need needs
nine night nights net been best bet bit bite under until sand rabbit garden
gentle tent stand turn burn learn tiny train trains rain brain skin king
ring string bean bent bend brush butter began nest friend friends heart
behind sunny huge sister
me my make makes time times made have has give gives live lives much must might
many five seven them him man men very even never ever evening music summer
mild move moves home same name names game games milk meat mind smile smiles
seem seems sum mean must star silver drive drives visit visits heavy hive
member number gather mother brave marry
can each such catch city nice cat cats face chance rich clean ice cake cakes
class classes cheese chicken clear cheer chair chairs church lunch bench
catch cut cuts cute fact facts music cream dance centre circle
six next text taxi exit fix mix relax extra exam examine fox box
size lazy zebra crazy amazing maze dizzy fizz zero freeze dozen
two who was with would world work we of to for from one our other how down
know over show love word words water walk window year years old open
low slow road boat coat wood woods cloud clouds snow door floor told cold
wow now town brown yellow green gold follow tomorrow morning window
quick quiet question people paper open help happy pay place quite queen
quit quits quest quake square squares equal liquid request queue quilt quarter
plan plant plants park part put pen pencil apple apples price prices piano
pack picnic point sleep keep soup shop shops stop spring simple
"""

CONTRACTIONS = """
don't it's can't won't isn't didn't let's that's we're you're they're
doesn't wasn't we'll you'll she's he's aren't couldn't shouldn't
"""
