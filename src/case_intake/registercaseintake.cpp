#include "case_intake/registercaseintake.h"

#include "case_intake/screens/abatitulos.h"
#include "case_intake/screens/tfrm_configura_wendal.h"
#include "case_intake/screens/tfrmarquivoretornoimpwendal.h"
#include "case_intake/screens/tfrmexportatitulo.h"
#include "folders/record/ganchospasta.h"
#include "folders/record/paineisabapasta.h"
#include "folders_quick/simplified/regraspastasimplificada.h"
#include "ui_common/screenregistry.h"

namespace lavrix::case_intake {

void registerCaseIntake()
{
    // A folder saved (or a movement of it) marks every title of the folder
    // filed and pending export: the statement the simplified screens run.
    folders::ganchosPasta().AtualizaTitulo = &folders_quick::AtualizaTitulosPasta;
    folders::registraPainelAbaPasta(QString::fromUtf8(AbaTitulos::kLegenda),
                                    [](folders::ContextoPasta& tela, QObject* dono) { new AbaTitulos(tela, dono); });
    ui_common::registerScreen(QStringLiteral("TfrmExportaTitulo"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) { return new TfrmExportaTitulo(parent); });
    ui_common::registerScreen(QStringLiteral("TFrm_Configura_Wendal"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) { return new TFrm_Configura_Wendal(parent); });
    ui_common::registerScreen(QStringLiteral("TfrmArquivoRetornoImpWendal"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        return new TfrmArquivoRetornoImpWendal(parent);
    });
}

} // namespace lavrix::case_intake
