// The paths of the service as its clients call them, written out apart from the service's own.
#pragma once

#include <string>

namespace vellinor::servicePaths {

inline const std::string feedPath = "/apps/quiz/Tessavond/question.json";
inline const std::string codePath = "/apps/quiz/count.php";
inline const std::string bankUploadPath = "/apps/quiz/uploadQuiz.php";
inline const std::string bankFolder = "/apps/quiz/uploadedQuiz/";
inline const std::string backupUploadPath = "/apps/quiz/uploadData.php";
inline const std::string backupFolder = "/apps/quiz/backup/";

} // namespace vellinor::servicePaths
