#include "case_intake/registercaseintake.h"

#include "case_intake/screens/abaespelhocobranca.h"
#include "case_intake/screens/abanovasdistribuicoes.h"
#include "case_intake/screens/abatitulos.h"
#include "case_intake/screens/tfrm_importacao_planilha_fixo.h"
#include "case_intake/screens/tfrm_configura_wendal.h"
#include "case_intake/screens/tfrmarquivoretornoimpwendal.h"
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
    // The two tuition-collection tabs (shown by UtilizaImportacaoWendal).
    folders::registraPainelAbaPasta(QString::fromUtf8(AbaEspelhoCobranca::kLegenda),
                                    [](folders::ContextoPasta& tela, QObject* dono) { new AbaEspelhoCobranca(tela, dono); });
    ui_common::registerScreen(QStringLiteral("TfrmExportaTitulo"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) { return new TfrmExportaTitulo(parent); });
    // The fixed-layout import, one window at a time; its new-distributions
    // mode shows the tab that lists the distributions.
    instalaAbaNovasDistribuicoes();
    ui_common::registerScreen(QStringLiteral("TFrm_Importacao_Planilha_Fixo"),
                              [](QWidget* parent, const ui_common::ScreenRequest& pedido) -> QWidget* {
                                  if (TFrm_Importacao_Planilha_Fixo* aberta = TFrm_Importacao_Planilha_Fixo::atual()) {
                                      aberta->raise();
                                      aberta->activateWindow();
                                      return nullptr;
                                  }
                                  const bool novas = pedido.entry.contains(QStringLiteral("IniciaNovasDistribuicoes"));
                                  if (novas && !abaNovasDistribuicoesInstalada()) {
                                      ui_common::tellNotAvailable();
                                      return nullptr;
                                  }
                                  auto* janela = new TFrm_Importacao_Planilha_Fixo(parent);
                                  if (novas) janela->IniciaNovasDistribuicoes();
                                  return janela;
                              });
    ui_common::registerScreen(QStringLiteral("TfrmImportaInfoTitulo"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) { return new TfrmImportaInfoTitulo(parent); });
    ui_common::registerScreen(QStringLiteral("TfrmRelImportaTitulo"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) { return new TfrmRelImportaTitulo(parent); });
    ui_common::registerScreen(QStringLiteral("TfrmRelInconsistencia"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) { return new TfrmRelInconsistencia(parent); });
    ui_common::registerScreen(QStringLiteral("TFrm_Configura_Wendal"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) { return new TFrm_Configura_Wendal(parent); });
    ui_common::registerScreen(QStringLiteral("TfrmArquivoRetornoImpWendal"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        return new TfrmArquivoRetornoImpWendal(parent);
    });
}

} // namespace lavrix::case_intake
