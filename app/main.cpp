/*
 * Runs a stack-owned application that outlives RunApplication, whose result becomes the exit code.
 */
#include "CTutorApp.h"
#include "platform/runner/RunApplication.h"

int main(int argc, char** argv) {
  CTutorApp app;
  return RunApplication(argc, argv, app);
}
