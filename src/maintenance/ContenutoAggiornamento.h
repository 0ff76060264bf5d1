#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a downloaded or chosen update file holds: the official history comes as a zip with one text entry,
// the other sources as the text itself. The two are told apart by their first bytes.
namespace maintenance {

// No text of draws comes near this: an entry larger than it is refused before it is unpacked.
inline constexpr std::uint64_t DimensioneMassimaTestoZip = 32u * 1024 * 1024;

// True when the content is a zip archive (it starts with a zip signature).
bool ContenutoZip(std::string_view contenuto);

// The text of the content: the only entry of a zip, or the content itself when it is not a zip. Throws
// storage::ErroreFormatoFile for a zip that is damaged or cut short, holds anything but one file, or whose
// entry exceeds DimensioneMassimaTestoZip (whatever its header says).
std::string TestoDelContenuto(std::string contenuto);

} // namespace maintenance
