// Any bytes as a sectioned key file, in both dialects: every byte is kept, and a value written
// is the value read back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/key_file.h"
#include "scratch_folder.h"

using cw::fuzz::Require;
using namespace cw::records;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const KeyFileDialect dialect : {RecordDialect, SettingsDialect}) {
        KeyFile file = KeyFile::Parse(std::string(bytes), dialect);
        Require(file.Serialize() == bytes);

        for (const std::string& section : file.ListSections()) {
            for (const KeyLine& line : file.ReadSectionLines(section))
                (void)file.ReadKey(section, line.key);
        }
        file.ForEachKeyLine([](std::string_view, std::string_view, std::string_view) {});

        const std::string value = "000001 000002 000003 000004 000005 000006 000000000070 000000000000";
        file.WriteKey("0018", "Anna", value);
        Require(file.ReadKey("0018", "Anna") == value);
        file.WriteKey("0018", "Anna", "1");
        Require(file.ReadKey("0018", "Anna") == "1");
        file.WriteKey("Version", "Version", "0300");
        Require(file.ReadKey("Version", "Version") == "0300");

        const std::string written = file.Serialize();
        Require(KeyFile::Parse(written, dialect).Serialize() == written);

        file.RenameKeyEverywhere("Anna", "Bob");
        file.EditKeyLines([](std::string_view, std::string_view, std::string& text) {
            text = "0";
            return true;
        });
        file.RemoveKey("0018", "Bob");
        while (file.RemoveSection("0018")) {
        }
        Require(!file.HasSection("0018"));
    }
    return 0;
}
