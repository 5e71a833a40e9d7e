"""Checks one delivered DLL as a file: module_test.py DLL CONFIGURATION."""

import sys
import unittest
from pathlib import Path
from xml.etree import ElementTree

import pefile

DLL = Path(sys.argv[1])
SUFFIX = "d" if sys.argv[2] == "Debug" else ""
PE = pefile.PE(DLL)

# What callers and RoZoduri depend on, stated apart from the files that the build reads.
VERSION = "3.6.20.116"
EXPORTS = [
    b"QxRu_BeginPaint",
    b"QxRu_CompressImage",
    b"QxRu_DrawCircle",
    b"QxRu_DrawEllipe",
    b"QxRu_DrawLine",
    b"QxRu_DrawPolygon",
    b"QxRu_DrawRect",
    b"QxRu_DrawText",
    b"QxRu_EndPaint",
    b"QxRu_ReleaseCompressImage",
    b"QxRu_SaveImage",
    b"QxRu_SaveScaleImage",
    b"QxRu_ShowImage",
]
IMPORTS = [
    b"?QxCreateImageFactory@@YA_NPEAPEAVIQxImageFactory@@@Z",
    b"?QxCreateGraphics@@YA_NPEAVIQxImage@@PEAPEAVIQxGraphics@@@Z",
    b"?EncodeImage@QxImageUtils@@YAHW4EQxRuImageCompress@@PEAUSQxRuImageData@@PEAPEAVIQxMemBlock@@@Z",
    b"?SaveImage@QxImageUtils@@YAHPEBDPEBUSQxRuImageData@@@Z",
    b"?SaveScaleImage@QxImageUtils@@YAHPEBDPEAUSQxRuImageData@@PEAUSQxVideoResolution@@@Z",
    b"?ShowImage@QxImageUtils@@YAXPEBDPEBUSQxRuImageData@@@Z",
]

VERSION_RESOURCE = (pefile.RESOURCE_TYPE["RT_VERSION"], 1, 0x0804)
MANIFEST_RESOURCE = (pefile.RESOURCE_TYPE["RT_MANIFEST"], 2, 0x0409)


def directory_size(name):
    index = pefile.DIRECTORY_ENTRY[f"IMAGE_DIRECTORY_ENTRY_{name}"]
    return PE.OPTIONAL_HEADER.DATA_DIRECTORY[index].Size


def resources():
    """Each resource's bytes by its type, identifier and language."""
    return {
        (kind.id, name.id, language.id): PE.get_data(
            language.data.struct.OffsetToData, language.data.struct.Size
        )
        for kind in PE.DIRECTORY_ENTRY_RESOURCE.entries
        for name in kind.directory.entries
        for language in name.directory.entries
    }


class Module(unittest.TestCase):
    def test_is_a_small_protected_x64_dll(self):
        self.assertEqual(DLL.name, f"QxRuGraphics{SUFFIX}.dll")
        self.assertTrue(PE.is_dll())
        self.assertEqual(PE.FILE_HEADER.Machine, pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"])
        self.assertTrue(PE.OPTIONAL_HEADER.IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE)
        self.assertTrue(PE.OPTIONAL_HEADER.IMAGE_DLLCHARACTERISTICS_NX_COMPAT)
        if not SUFFIX:
            self.assertLessEqual(DLL.stat().st_size, 16 * 1024)

    def test_exports(self):
        table = PE.DIRECTORY_ENTRY_EXPORT
        self.assertEqual(table.name.decode(), DLL.name)
        self.assertEqual((table.struct.Base, table.struct.NumberOfFunctions), (1, 13))
        self.assertEqual([(s.ordinal, s.name) for s in table.symbols], list(enumerate(EXPORTS, 1)))
        for symbol in table.symbols:  # Code of its own: neither data nor forwarded.
            self.assertTrue(PE.get_section_by_rva(symbol.address).IMAGE_SCN_MEM_EXECUTE, symbol.name)

    def test_imports(self):
        sibling = f"RoZoduri{SUFFIX}.dll"
        modules = {m.dll.decode(): [i.name for i in m.imports] for m in PE.DIRECTORY_ENTRY_IMPORT}
        self.assertCountEqual(modules, [sibling, "KERNEL32.dll"])
        self.assertCountEqual(modules[sibling], IMPORTS)
        self.assertNotIn(None, modules["KERNEL32.dll"], "imported by ordinal")
        self.assertEqual(directory_size("DELAY_IMPORT"), 0)

    def test_has_unwind_tables_and_no_thread_local_storage(self):
        self.assertGreater(directory_size("EXCEPTION"), 0)
        self.assertEqual(directory_size("TLS"), 0)

    def test_has_exactly_two_resources(self):
        self.assertCountEqual(resources(), [VERSION_RESOURCE, MANIFEST_RESOURCE])

    def test_version_numbers(self):
        major, minor, patch, build = map(int, VERSION.split("."))
        expected = {
            "FileVersionMS": major << 16 | minor,
            "FileVersionLS": patch << 16 | build,
            "ProductVersionMS": major << 16 | minor,
            "ProductVersionLS": patch << 16 | build,
            "FileFlagsMask": 0x3F,
            "FileFlags": 0,
            "FileOS": 0x00040004,
            "FileType": 2,
            "FileSubtype": 0,
            "FileDateMS": 0,
            "FileDateLS": 0,
        }
        (fixed,) = PE.VS_FIXEDFILEINFO
        self.assertEqual({field: getattr(fixed, field) for field in expected}, expected)

    def test_version_strings(self):
        ((strings, variables),) = PE.FileInfo
        (table,) = strings.StringTable
        self.assertEqual(table.LangID, b"080404b0")
        self.assertEqual(
            [(key.decode(), value.decode()) for key, value in table.entries.items()],
            [
                ("CompanyName", ""),
                ("FileVersion", VERSION),
                ("InternalName", "QxRuGraphics.dll"),
                ("LegalCopyright", "Copyright (C) The QxRuGraphics authors"),
                ("OriginalFilename", "QxRuGraphics.dll"),
                ("ProductName", ""),
                ("ProductVersion", VERSION),
            ],
        )
        self.assertEqual([v.entry for v in variables.Var], [{b"Translation": "0x0804 0x04b0"}])

    def test_manifest(self):
        manifest = resources()[MANIFEST_RESOURCE]
        self.assertRegex(manifest, rb'^<\?xml version="1.0" encoding="UTF-8" standalone="yes"\?>')
        v1, v3 = "{urn:schemas-microsoft-com:asm.v1}", "{urn:schemas-microsoft-com:asm.v3}"
        self.assertEqual(
            [(e.tag, e.attrib, len(e)) for e in ElementTree.fromstring(manifest).iter()],
            [
                (v1 + "assembly", {"manifestVersion": "1.0"}, 1),
                (v3 + "trustInfo", {}, 1),
                (v3 + "security", {}, 1),
                (v3 + "requestedPrivileges", {}, 1),
                (v3 + "requestedExecutionLevel", {"level": "asInvoker", "uiAccess": "false"}, 0),
            ],
        )

    def test_is_delivered_with_its_pdb_and_without_the_stand_in(self):
        self.assertCountEqual(
            [file.name for file in DLL.parent.iterdir()],
            ["QxRuGraphics.dll", "QxRuGraphicsd.dll", "QxRuGraphicsd.pdb"],
        )


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
