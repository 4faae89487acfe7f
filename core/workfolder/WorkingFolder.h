#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "text/ShownText.h"

namespace quilbo::text {
class SequentialReader;
}

// The working folder the four programs share: the names of the files through which they
// talk, the data folders with their extensions, and how a name is looked up there. Every
// path is relative to the current folder.
namespace quilbo::workfolder {

// The start marker: written by the launcher, read by both viewers at their start-up.
inline constexpr const char* kStartMarkerFile = "Start.dat";

// The user-name file: written by the launcher, read by the launcher and both viewers.
// File names are matched without regard to letter case (see findIgnoringCase), so
// "ele/user.txt" names the same file.
inline constexpr const char* kUserNameFolder = "ele";  // the element folder below
inline constexpr const char* kUserNameFileName = "User.txt";
inline constexpr const char* kUserNameFile = "ele/User.txt";
// The most of the name file's first line that is read: whatever the file holds, a start
// reads no more than the captions and labels can show.
inline constexpr std::size_t kUserNameReadWidth = text::kMaxShownBytes;

// The spline worker's request, written by the attenuation viewer.
inline constexpr const char* kRequestFile = "B2F.dat";
// The spline worker's answer.
inline constexpr const char* kResultFile = "F2B.dat";
// The worker reads this many characters of the data file path in the request.
inline constexpr std::size_t kRequestPathWidth = 30;
// The data file the attenuation viewer's request names: the displayed material as its
// "OK" read it, so that the worker tabulates what the windows show, not the file as it
// stands on disk since.
inline constexpr const char* kRequestDataFile = "B2Fdata.dat";
static_assert(std::char_traits<char>::length(kRequestDataFile) <= kRequestPathWidth,
              "the worker reads the whole name");

// Cross-section data files: elements (supplied) and materials (written by the builders),
// the material extensions in the order of the categories "Human tissues", "Phantom
// substances", "Others".
inline constexpr const char* kElementFolder = "ele";
inline constexpr const char* kElementExtension = ".ele";
inline constexpr const char* kMaterialFolder = "mix";
inline constexpr std::array<const char*, 3> kMaterialExtensions{".mix1", ".mix2", ".mix3"};

// Coefficient data files: elements (supplied) and mixtures (written by the builder),
// the mixture extensions in the same category order.
inline constexpr const char* kCoefficientElementFolder = "mu_ele";
inline constexpr const char* kCoefficientElementExtension = ".mut";
inline constexpr const char* kMixtureFolder = "mu_mix";
inline constexpr std::array<const char*, 3> kMixtureExtensions{".mucm", ".muc2", ".muc3"};

// "<folder>/<name>".
std::string pathIn(const std::string& folder, const std::string& name);

// The path of the regular file (or link to one) named `name` in `folder`, its letter
// case as found on disk: the exact spelling when it exists, otherwise the first name in
// name order that differs from `name` only in letter case (ASCII). Nothing when the
// folder holds no such file.
std::optional<std::string> findIgnoringCase(const std::string& folder, const std::string& name);

// The user-name file as it is spelled on disk; nothing when there is none.
std::optional<std::string> findUserNameFile();

// The first line of the user-name file without its end, at most kUserNameReadWidth bytes
// of it (a UTF-8 character is never cut); nothing when the file is missing, cannot be
// read or is empty. Nothing past that line is read.
std::optional<std::string> readUserNameLine();

// The first line of a name file opened in `reader`, as readUserNameLine reads it: at most
// kUserNameReadWidth bytes without a character cut short; nothing when the file is
// empty. Nothing past that line is read.
std::optional<std::string> readNameLine(text::SequentialReader& reader);

}  // namespace quilbo::workfolder
