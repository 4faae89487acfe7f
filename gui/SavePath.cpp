#include "SavePath.h"

namespace quilbo::gui {

QString joinSavePath(const QString& folder, const QString& name, const QString& extension) {
  QString path = folder;
  if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
  return path + name + extension;
}

}  // namespace quilbo::gui
