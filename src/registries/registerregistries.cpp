/*
 * Connects the registries to the rest of the program at start. Screens and client tabs are handed
 * over as factories under a name, so a window is built when it is asked for and not during
 * registration; the rename services, lookups and reminder are registered in the same pass. A
 * screen factory receives the parent and the request, and two of them can return null instead of a
 * window. The names are plain strings that have to match what callers ask for, which the compiler
 * cannot check.
 */
#include "registries/registerregistries.h"

#include "core/datamodule/tdatam_ger.h"
#include "registries/data/registrieslookups.h"
#include "registries/rename/trocacodigoregistros.h"
#include "registries/screens/abacontatoscliente.h"
#include "registries/smallcodes/registrasmallcodes.h"
#include "registries/screens/abacrmcliente.h"
#include "registries/screens/abascontascliente.h"
#include "registries/screens/abaposicaocliente.h"
#include "registries/screens/tform_advogado.h"
#include "registries/screens/tform_cliente.h"
#include "registries/screens/tform_causa_pedir.h"
#include "registries/screens/tform_causa_real.h"
#include "registries/screens/tform_codigo.h"
#include "registries/screens/tform_fasep.h"
#include "registries/screens/tform_objetos.h"
#include "registries/screens/tform_psucesso.h"
#include "registries/screens/tform_tipop.h"
#include "registries/screens/tform_feriado.h"
#include "registries/screens/tform_fornec.h"
#include "registries/screens/tform_lan.h"
#include "registries/screens/tform_moeda.h"
#include "registries/screens/tform_moedavalor.h"
#include "registries/screens/tform_set.h"
#include "registries/screens/tform_tipodebite.h"
#include "registries/screens/tform_und.h"
#include "registries/screens/tform_news.h"
#include "registries/screens/tform_restrpop.h"
#include "registries/screens/tform_whatsnew.h"
#include "registries/screens/tfrm_configuracaologos.h"
#include "registries/screens/tfrm_exporta_contatos.h"
#include "registries/screens/tfrmcadastrolabels.h"
#include "registries/screens/tfrmmensagem.h"
#include "registries/screens/telaslocais.h"
#include "core/access/accesscodes.h"
#include "core/serviceregistry.h"
#include "ui_common/acesso.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/screenregistry.h"

namespace lavrix::registries {

namespace {

// The client registry's entries: "inicia(<modo>)" from the menu, and
// "AbreCliente(<código>;<modo>;<aba>)" from the screens that open a client.
QWidget* criaTelaCliente(QWidget* parent, const ui_common::ScreenRequest& r)
{
    auto* w = new TForm_cliente(parent);
    const QString entrada = r.entry.trimmed();
    // Splits the entry into a name and its arguments. "AbreCliente(0042;1;Proposta)" gives the
    // name "AbreCliente" and the arguments "0042", "1" and "Proposta". The cut is made at the last
    // closing parenthesis, so one inside an argument survives. An entry without "(" is all name
    // and has no arguments.
    const int abre = entrada.indexOf(QLatin1Char('('));
    const QString nome = abre < 0 ? entrada : entrada.left(abre);
    const QStringList args = abre < 0 ? QStringList()
                                      : entrada.mid(abre + 1, entrada.lastIndexOf(QLatin1Char(')')) - abre - 1).split(QLatin1Char(';'));
    if (nome.compare(QLatin1String("AbreCliente"), Qt::CaseInsensitive) == 0) {
        // Any value other than ModoProspects, including a missing or non-numeric one, becomes
        // ModoClientes, so abreCliente receives one of these two modes. args.value() returns an
        // empty string for an absent argument, so a short list is no error here.
        const int modo = args.value(1).toInt() == ModoProspects ? int(ModoProspects) : int(ModoClientes);
        w->abreCliente(args.value(0), modo, args.value(2));
    } else {
        // Every other name ends up here, an empty entry included. The mode is passed on as given,
        // and is 0 when the argument is missing or not a number.
        w->inicia(args.value(0).toInt());
    }
    return w;
}

// A classic registry window: created, without its minimise button.
template <class Tela>
void registraClassica(const QString& nome)
{
    // The window type is fixed when the template is instantiated, so the stored factory needs no
    // captures. Tela needs a constructor that takes the parent widget, and each request builds a
    // new window.
    ui_common::registerScreen(nome, [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        auto* w = new Tela(parent);
        ui_common::DesabilitaMinimizar(w);
        return w;
    });
}

// The key given here is what a caller must use to open the screen; renaming a class without its
// key, or the reverse, still compiles. Windows that need loading after construction get their
// inicia() call inside the factory, so whoever opens them does not have to know about it.
void registraTelas()
{
    using ui_common::ScreenRequest;
    ui_common::registerScreen(QStringLiteral("TForm_cliente"), criaTelaCliente);
    ui_common::registerScreen(QStringLiteral("TForm_set"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        auto* w = new TForm_set(parent);
        w->inicia();
        return w;
    });
    ui_common::registerScreen(QStringLiteral("TForm_lan"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        auto* w = new TForm_lan(parent);
        // The minimise button is removed before inicia() runs, so the window is already in its
        // final form when it loads.
        ui_common::DesabilitaMinimizar(w);
        w->inicia();
        return w;
    });
    // The legal vocabulary's classic registries (modal, without minimise).
    registraClassica<TForm_Causa_Pedir>(QStringLiteral("TForm_Causa_Pedir"));
    registraClassica<TForm_Causa_Real>(QStringLiteral("TForm_Causa_Real"));
    registraClassica<TForm_Objetos>(QStringLiteral("TForm_Objetos"));
    registraClassica<TForm_Tipop>(QStringLiteral("TForm_Tipop"));
    registraClassica<TForm_Fasep>(QStringLiteral("TForm_Fasep"));
    registraClassica<TForm_Psucesso>(QStringLiteral("TForm_Psucesso"));
    // TForm_Codigo, TForm_TipoDebite, TForm_Moeda and TForm_MoedaValor spell out the same steps as
    // registraClassica; a change to those steps has to be made in these four as well.
    ui_common::registerScreen(QStringLiteral("TForm_Codigo"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        auto* w = new TForm_Codigo(parent);
        ui_common::DesabilitaMinimizar(w);
        return w;
    });
    ui_common::registerScreen(QStringLiteral("TForm_TipoDebite"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        auto* w = new TForm_TipoDebite(parent);
        ui_common::DesabilitaMinimizar(w);
        return w;
    });
    ui_common::registerScreen(QStringLiteral("TForm_Und"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        auto* w = new TForm_Und(parent);
        ui_common::DesabilitaMinimizar(w);
        // inicia() can refuse to start. The window is then deleted at once, because otherwise it
        // would live on unseen until its parent is destroyed, and null tells the caller that there
        // is no screen.
        if (!w->inicia()) {
            delete w;
            return nullptr;
        }
        return w;
    });
    // This window, the TForm_fornec one and the TForm_Feriado one are loaded by inicia() and keep
    // their minimise button.
    ui_common::registerScreen(QStringLiteral("TForm_Advogado"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        auto* w = new TForm_Advogado(parent);
        w->inicia();
        return w;
    });
    ui_common::registerScreen(QStringLiteral("TForm_fornec"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        auto* w = new TForm_fornec(parent);
        w->inicia();
        return w;
    });
    ui_common::registerScreen(QStringLiteral("TForm_Feriado"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        auto* w = new TForm_Feriado(parent);
        w->inicia();
        return w;
    });
    ui_common::registerScreen(QStringLiteral("TForm_Moeda"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        auto* w = new TForm_Moeda(parent);
        ui_common::DesabilitaMinimizar(w);
        return w;
    });
    ui_common::registerScreen(QStringLiteral("TForm_MoedaValor"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        auto* w = new TForm_MoedaValor(parent);
        ui_common::DesabilitaMinimizar(w);
        return w;
    });
    ui_common::registerScreen(QStringLiteral("TFrm_ConfiguracaoLogos"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        return new TFrm_ConfiguracaoLogos(parent);
    });
    // The export hands out clients' personal data: only to users of the
    // client registry.
    ui_common::registerScreen(QStringLiteral("TFrm_Exporta_Contatos"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        // The right is tested on each request, not at registration, so it is that of the user at
        // that moment. The test comes before the constructor: without access no part of the window
        // is created, and the caller gets null.
        if (!ui_common::acessoPermitido(core::access::Clientes)) return nullptr;
        return new TFrm_Exporta_Contatos(parent);
    });
    ui_common::registerScreen(QStringLiteral("TfrmCadastroLabels"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        return new TfrmCadastroLabels(parent);
    });
    ui_common::registerScreen(QStringLiteral("TForm_News"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        return new TForm_News(parent);
    });
    ui_common::registerScreen(QStringLiteral("TForm_whatsnew"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        return new TForm_whatsnew(parent);
    });
}

// The client restriction pop-up and the deadline reminder, for the screens
// of earlier libraries and the agenda's timer.
void instalaServicos()
{
    // The popup is handed over by address, so it has to outlive this function. Being static, it is
    // created on the first call and stays until the program ends; a plain local would leave a
    // dangling pointer behind.
    static PopupRestricaoCliente popup;
    core::setClientRestrictionPopup(&popup);
    // Unlike the popup, the reminder is passed as a shared pointer, so no static object is needed
    // to keep it alive.
    core::installService<core::LembretePrazos>(std::make_shared<LembretePrazosJanela>());
}

} // namespace

// The detail tabs of the client registry, in the order they are shown.
static void registraAbas()
{
    // Shortens the tab entries below. pai names the page control that takes the tab and is plain
    // ASCII; titulo is read as UTF-8 because titles such as "Posição de Fatura" carry accents. The
    // factory is moved into the entry, which then owns it.
    const auto aba = [](const char* pai, const char* titulo, std::function<QWidget*(TForm_cliente*)> cria) {
        registraAbaCliente({QLatin1String(pai), QString::fromUtf8(titulo), std::move(cria)});
    };
    // The sequence of these calls matters: moving a line moves its tab. Entries for one page
    // control need not stand together; the last two tabs of "PageControl1" follow those of the
    // other controls.
    aba("PageControl1", "Lista de contatos", [](TForm_cliente* t) { return new AbaContatosCliente(t); });
    aba("pgcDivisao", "Contas / Identificador", [](TForm_cliente* t) { return new AbaContasCliente(t); });
    aba("pgcDivisao", "Plantas / Unidade", [](TForm_cliente* t) { return new AbaPlantasCliente(t); });
    aba("pgcDivisao", "Produtos", [](TForm_cliente* t) { return new AbaProdutosCliente(t); });
    aba("pgcFinanceiro", "Rateio entre Clientes", [](TForm_cliente* t) { return new AbaRateioCliente(t); });
    aba("pgcFinanceiro", "Posição de Fatura", [](TForm_cliente* t) { return new AbaPosicaoFatura(t); });
    aba("pgcCRM", "Contatos com o cliente", [](TForm_cliente* t) { return new AbaHistoricoCliente(t); });
    aba("pgcCRM", "Proposta", [](TForm_cliente* t) { return new AbaPropostasCliente(t); });
    aba("pgcCRM", "Prazos", [](TForm_cliente* t) { return new AbaPrazosCliente(t); });
    aba("PageControl1", "Perfil - Regras", [](TForm_cliente* t) { return new AbaPerfilRegrasCliente(t); });
    aba("PageControl1", "Advogado/ Setor de Custo", [](TForm_cliente* t) { return new AbaSetorAdvCliente(t); });
    // No tab: the bank account's buttons on "Complementos" and the field
    // history on "Controle".
    aba("", "Conta bancária e auditoria", [](TForm_cliente* t) -> QWidget* {
        // The factory serves here as a hook: it runs for what these two calls add to the client
        // window, and returns null because there is no page to insert.
        criaContaBancariaCliente(t);
        criaAuditoriaCliente(t);
        return nullptr;
    });
}

void registerRegistries()
{
    // Needed before a code change is requested, since the rename services are found by procedure
    // name.
    registraServicosTroca();
    // Uses the shared data module, so registerRegistries() must be called at a point of the start
    // where datamGer() can be used.
    registerRegistriesLookups(core::datamGer());
    registraTelas();
    registraCodigosPequenos();
    registraTelasLocais();
    registraAbas();
    instalaServicos();
}

} // namespace lavrix::registries
