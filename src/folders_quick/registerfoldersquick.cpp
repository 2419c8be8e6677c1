#include "folders_quick/registerfoldersquick.h"

#include "core/datamodule/tdatam_ger.h"
#include "folders_quick/data/foldersquicklookups.h"
#include "folders_quick/folder_data_module/tdm_pastas.h"
#include "shell/main/tmain_form.h"

namespace lavrix::folders_quick {

void registerFoldersQuick()
{
    shell::TMain_Form::registraModulo(QStringLiteral("TDM_Pastas"),
                                      [](shell::TMain_Form* janela) -> QObject* { return new TDM_Pastas(janela); });
    registerFoldersQuickLookups(core::datamGer());
}

} // namespace lavrix::folders_quick
