#include "publications/registerpublications.h"

#include "publications/screens/tform_zudidavev.h"
#include "ui_common/screenregistry.h"

namespace lavrix::publications {

void registerPublications()
{
    ui_common::registerScreen(QStringLiteral("TForm_Zudidavev"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_Zudidavev(parent);
    });
}

} // namespace lavrix::publications
