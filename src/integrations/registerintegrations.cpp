#include "integrations/registerintegrations.h"

#include "core/serviceregistry.h"
#include "core/services/impressaoformulario.h"
#include "core/session.h"
#include "integrations/reports/impressaoformulariolavweb.h"
#include "integrations/screens/tform_migdebites.h"
#include "integrations/screens/tformslavweb_campo.h"
#include "integrations/screens/tformslavweb_modelocampo.h"
#include "integrations/screens/tformslavweb_pagina.h"
#include "integrations/screens/tfrm_configurapirel.h"
#include "integrations/screens/tfrm_enviaremail.h"
#include "integrations/screens/tfrm_usuariolavweb.h"
#include "integrations/screens/tfrmconfiguracaosync.h"
#include "integrations/screens/tfrmformslavweb.h"
#include "integrations/screens/tfrmintegracaodados.h"
#include "integrations/screens/tfrmintegracaolog.h"
#include "integrations/screens/tfrmlistaformularioweb.h"
#include "integrations/screens/tfrmmigraged.h"
#include "mail/mailhelpers.h"
#include "ui_common/migraged.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"

#include <QApplication>
#include <QStringList>
#include <memory>

namespace lavrix::integrations {

namespace {

// The arguments of an entry "Inicia(a;b;c)", padded to n.
QStringList argumentosEntrada(const ui_common::ScreenRequest& r, int n)
{
    QStringList a = r.argument().isEmpty() ? QStringList() : r.argument().split(QLatin1Char(';'));
    for (QString& s : a) s = s.trimmed();
    while (a.size() < n) a << QString();
    return a;
}

// The mail screen for one request: modal, freed when it closes.
bool mostraTelaEnvioEmail(const mail::PedidoEmail& pedido)
{
    auto tela = std::make_unique<TFrm_EnviarEmail>(QApplication::activeWindow());
    return tela->executa(pedido);
}

// The document migration's dialog: modal, freed when it closes.
class DialogoMigraGedTela final : public ui_common::DialogoMigraGed {
public:
    ui_common::EscolhaMigraGed executa(QWidget* pai, int modo) override
    {
        auto tela = std::make_unique<TfrmMigraGed>(pai);
        tela->prepara(modo);
        if (tela->exec() != QDialog::Accepted) return {};
        return tela->escolha();
    }
};

} // namespace

void registerIntegrations()
{
    // The web-form designer: a maximised child window of the main window.
    ui_common::registerScreen(QStringLiteral("TfrmFormsLavweb"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        return static_cast<QWidget*>(new TfrmFormsLavweb(parent));
    });
    // The spreadsheet migrator, one window: "Inicia(n)" with the target 1-4;
    // an open one is brought to the front with the target it has.
    ui_common::registerScreen(QStringLiteral("TForm_migDebites"), [](QWidget* parent, const ui_common::ScreenRequest& r) -> QWidget* {
        if (TForm_migDebites* aberta = TForm_migDebites::atual()) {
            aberta->raise();
            aberta->activateWindow();
            return nullptr;
        }
        auto* w = new TForm_migDebites(parent);
        w->Inicia(r.argument().isEmpty() ? 1 : r.argument().toInt());
        return static_cast<QWidget*>(w);
    });
    // The web-form designer's dialogs: "Inicia(form;page)" and
    // "Inicia(form;page;field)"; a missing id prepares a new row.
    ui_common::registerScreen(QStringLiteral("TFormsLavweb_Pagina"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        const QStringList a = argumentosEntrada(r, 2);
        auto* w = new TFormsLavweb_Pagina(parent);
        w->Inicia(a[0], a[1].toInt());
        return static_cast<QWidget*>(w);
    });
    ui_common::registerScreen(QStringLiteral("TFormsLavweb_Campo"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        const QStringList a = argumentosEntrada(r, 3);
        auto* w = new TFormsLavweb_Campo(parent);
        w->Inicia(a[0], a[1].toInt(), a[2].toInt());
        return static_cast<QWidget*>(w);
    });
    ui_common::registerScreen(QStringLiteral("TFormsLavweb_ModeloCampo"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) {
                                  return static_cast<QWidget*>(new TFormsLavweb_ModeloCampo(parent));
                              });
    ui_common::registerScreen(QStringLiteral("TFrm_EnviarEmail"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        auto* tela = new TFrm_EnviarEmail(parent);
        mail::PedidoEmail vazio;
        vazio.unidade = core::session().unit;
        tela->inicia(vazio);
        return tela;
    });
    // "Lista de formulários web" and the printout the agenda's "Formulário" asks for.
    ui_common::registerScreen(QStringLiteral("TfrmListaformularioWeb"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        return static_cast<QWidget*>(new TfrmListaformularioWeb(parent));
    });
    core::installService<core::ImpressaoFormulario>(std::make_shared<ImpressaoFormularioLavweb>());
    // What the outside case integrations read: a new window per item,
    // "ExibeAbas(\"1\")", "(\"2\")" or "(\"3\")" for the Pirel tabs.
    ui_common::registerScreen(QStringLiteral("Tfrm_ConfiguraPirel"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        auto* w = new Tfrm_ConfiguraPirel(parent);
        w->ExibeAbas(r.argument());
        return static_cast<QWidget*>(w);
    });
    ui_common::registerScreen(QStringLiteral("TfrmIntegracaoDados"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        return static_cast<QWidget*>(new TfrmIntegracaoDados(parent));
    });
    ui_common::registerScreen(QStringLiteral("TfrmIntegracaoLog"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        return static_cast<QWidget*>(new TfrmIntegracaoLog(parent));
    });
    mail::setTelaEnvioEmail(mail::TelaEnvioEmail(&mostraTelaEnvioEmail));
    // The report runner's "Enviar E-mail" goes through the same screen.
    ui_common::setEnviaEmail([](const ui_common::EmailRelatorio& m) {
        mail::EnviaEmailGeral(m.para.join(u';'), m.assunto, m.corpo, m.unidade, m.anexos, m.origem, m.chave,
                              m.automatico, m.confirmacaoLeitura);
    });
    ui_common::registerScreen(QStringLiteral("TfrmConfiguracaoSync"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        return new TfrmConfiguracaoSync(parent);
    });
    ui_common::registerScreen(QStringLiteral("TFrm_UsuarioLavweb"),
                              [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TFrm_UsuarioLavweb(pai);
                              });
    core::installService<ui_common::DialogoMigraGed>(std::make_shared<DialogoMigraGedTela>());
}

} // namespace lavrix::integrations
