#include "case_intake/registercaseintake.h"

#include "case_intake/screens/abatitulos.h"
#include "case_intake/screens/tfrmexportatitulo.h"
#include "case_intake/screens/tfrmimportainfotitulo.h"
#include "case_intake/screens/tfrmrelimportatitulo.h"
#include "case_intake/screens/tfrmrelinconsistencia.h"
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
    ui_common::registerScreen(QStringLiteral("TfrmImportaInfoTitulo"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) { return new TfrmImportaInfoTitulo(parent); });
    ui_common::registerScreen(QStringLiteral("TfrmRelImportaTitulo"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) { return new TfrmRelImportaTitulo(parent); });
    ui_common::registerScreen(QStringLiteral("TfrmRelInconsistencia"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) { return new TfrmRelInconsistencia(parent); });
}

} // namespace lavrix::case_intake
