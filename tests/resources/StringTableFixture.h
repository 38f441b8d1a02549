/*
 * Constant data for checking text byte for byte: each row pairs a numeric id with the bytes
 * expected for it, spelled as hex digits. Because the digits are plain ASCII, neither the encoding
 * of this source nor the compiler's character set can alter the expected bytes. Nothing here
 * decodes the digits, so code that reads a row must turn them into bytes before comparing.
 */
#pragma once
// The string table as GBK bytes (hex), written independently of the program's converter.

struct StringRow {
  // Ids are unique but not contiguous: the table jumps from 103 to 214, so a row's index can't be
  // computed from its id.
  int m_nId;
  // Two lower-case digits make one byte, with no prefix or separator, so the length must stay
  // even: the 24 digits of row 103 give 12 bytes.
  const char* m_szHex;
};

// Being inline, the table is one shared object however many sources include it.
inline constexpr StringRow kStringTable[] = {
    {103, "b4f2bfaacec4bcfeb4edcef3"},
    {214, "b1bebfcec1b7cfb0b0fcbaac35b8f6d0a1c1b7cfb03a0a0a313a20bbf9b4a1d6b8b7a8c1b7cfb0d2bba3bacaeccfa4c3bfb8f6bcfcb5c4cebbd6c3200a0a32a3babbf9b4a1d6b8b7a8c1b7cfb0b6fea3babdf8d2bbb2bdcaeccfa4c3bfb8f6bcfcb5c4cebbd6c30a0a33a3bab6ccbee4c1b7cfb0a3bacce1b8dfb4f2d7d6cbd9b6c80a0a34a3babcbcc7c9c1b7cfb0a3bacce1b8dfb4f2d7d6cbd9b6c8a3bb0a0a35d0a1d3cecfb7a3bacce1b8dfb4f2d7d6caecc1b7b6c8a3bb200a0a0a23232020cbabbbf7b1bec0b8a3acbbf2b5e3bbf7d3d2cfc2bdc7b5c4b0b4c5a5bcb4bfc9bdf8d0d0c1b7cfb0"},
    {215, "b1bebfcec1b7cfb0b0fcbaac35b8f6d0a1c1b7cfb03a0a0a313a20bbf9b4a1d6b8b7a8c1b7cfb0d2bba3bacaeccfa4c3bfb8f6bcfcb5c4cebbd6c3200a0a32a3babbf9b4a1d6b8b7a8c1b7cfb0b6fea3babdf8d2bbb2bdcaeccfa4c3bfb8f6bcfcb5c4cebbd6c30a0a33a3bab6ccbee4c1b7cfb0a3bacce1b8dfb4f2d7d6cbd9b6c80a0a34a3babcbcc7c9c1b7cfb0a3bacce1b8dfb4f2d7d6cbd9b6c8a3bb0a0a35d0a1d3cecfb7a3bacce1b8dfb4f2d7d6caecc1b7b6c8a3bb200a0a0a23232020cbabbbf7b1bec0b8a3acbbf2b5e3bbf7d3d2cfc2bdc7b5c4b0b4c5a5bcb4bfc9bdf8d0d0c1b7cfb0"},
    {216, "4c6573736f6e20313a20412053204a204b20bcfcc1b7cfb0"},
    {217, "4c6573736f6e20323a20442046204c203b20bcfcc1b7cfb0"},
    {218, "4c6573736f6e20333a204520412020bcfcc1b7cfb0"},
    {219, "4c6573736f6e20343a2052205520bcfcc1b7cfb0"},
    {220, "4c6573736f6e20353a205420592020bcfcc1b7cfb0"},
    {221, "4c6573736f6e20363a204720482020bcfcc1b7cfb0"},
    {222, "4c6573736f6e20373a2042204e20bcfcc1b7cfb0"},
    {223, "4c6573736f6e20383a2056204d20bcfcc1b7cfb0"},
    {224, "4c6573736f6e20393a2043202c20bcfcc1b7cfb0"},
    {225, "4c6573736f6e2031303a2058202e20bcfcc1b7cfb0"},
    {226, "4c6573736f6e2031313a205a202f2020bcfcc1b7cfb0"},
    {227, "4c6573736f6e2031323a2057204f20bcfcc1b7cfb0"},
    {228, "4c6573736f6e2031333a2051205020bcfcc1b7cfb0"},
    {229, "4c6573736f6e2031343a205b20205d20bcfcc1b7cfb0"},
    {230, "4c6573736f6e2031353a203b2020272020bcfcc1b7cfb0"},
    {231, "4c6573736f6e2031363a205c20456e74657220bcfcc1b7cfb0"},
    {232, "4c6573736f6e2031373a20302d2d3920bcfcc1b7cfb0"},
    {233, "4c6573736f6e2031383a2060202d203d2020bcfcc1b7cfb0"},
    {234, "4c6573736f6e2031393a20412d2d2d5a2020bcfcc1b7cfb0"},
    {235, "4c6573736f6e2032303a20cbf9d3d0bcfcc1b7cfb0"},
};
