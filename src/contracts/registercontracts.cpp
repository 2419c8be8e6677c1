/*
 * Connects the contract code to the rest of the application by handing factories, callbacks and
 * service objects to the registries of this subsystem, core and ui_common. No screen is built
 * while registerContracts() runs: tabs and screens are given as lambdas that create them when
 * called. Two local classes adapt core service interfaces to TForm_Contratos and to the free
 * function GeraRateioProjeto, so a caller can work through the core types alone. They keep no
 * state of their own; the screen or project to act on comes with each call.
 */
#include "contracts/registercontracts.h"

#include "contracts/data/exclusaocontrato.h"
#include "contracts/screens/registropartes.h"
#include "contracts/screens/registrocontratocliente.h"
#include "contracts/data/franquiacontrato.h"
#include "contracts/reports/secoesresumo.h"
#include "contracts/rules/distribuicaofranquia.h"
#include "contracts/rules/gravacaocontrato.h"
#include "contracts/rules/comissoesfatura.h"
#include "contracts/rules/rateiogeral.h"
#include "contracts/rules/regrascontrato.h"
#include "contracts/screens/abacarenciasetor.h"
#include "contracts/screens/abacomissoes.h"
#include "contracts/screens/abacomposta.h"
#include "contracts/screens/abacondicoes.h"
#include "contracts/screens/abacontaspr.h"
#include "contracts/screens/abadespesas.h"
#include "contracts/screens/abadocumentos.h"
#include "contracts/screens/abafichatempo.h"
#include "contracts/screens/abafatminimo.h"
#include "contracts/screens/abafixo.h"
#include "contracts/screens/abaprojetos.h"
#include "contracts/screens/abaservicos.h"
#include "contracts/screens/abaworkflow.h"
#include "contracts/screens/tform_contratos.h"
#include "contracts/screens/tform_propostas.h"
#include "contracts/screens/tfrmratearcprporhoras.h"
#include "core/serviceregistry.h"
#include "core/services/rateioprojetos.h"
#include "core/services/telacontratos.h"
#include "core/session.h"
#include "ui_common/screenregistry.h"

namespace lavrix::contracts {

namespace {

// Callers hold the contract screen as a plain QWidget and pass it back on each call, so this class
// remembers no screen and one shared instance can serve several open ones.
class TelaContratosServico : public core::TelaContratos {
public:
    // The screen is created without a parent, so the caller has to own it or give it one. Inicia()
    // is not called here, unlike in the menu's factory below.
    QWidget* cria() override { return new TForm_Contratos(nullptr); }
    bool Abrecpr(QWidget* tela, const QString& numero) override
    {
        // qobject_cast gives null both for a null pointer and for a widget of another class, so a
        // wrong screen makes the call return false instead of reaching Abrecpr().
        auto* t = qobject_cast<TForm_Contratos*>(tela);
        return t && t->Abrecpr(numero);
    }
    bool insereContrato(QWidget* tela, const core::NovoContrato& contrato) override
    {
        // Same guard as in Abrecpr(): false means either that the widget is not a contract screen
        // or that the screen itself returned false for the insertion.
        auto* t = qobject_cast<TForm_Contratos*>(tela);
        return t && t->insereContrato(contrato);
    }
};

// The parameters screen's recalculation of whole projects.
class RateioProjetosContratos : public core::RateioProjetos {
public:
    // Runs with the session's user code and the current moment, both read at the time of the call,
    // so the service object can be installed at start without depending on them.
    void GeraRateioProjeto(int idProjeto, int cpr) override
    {
        db::Database db = core::database();
        try {
            // The namespace qualifier is required: inside this method the plain name finds the
            // member with two parameters, which hides the free function with five.
            contracts::GeraRateioProjeto(db, idProjeto, cpr, core::session().userCode, QDateTime::currentDateTime());
        } catch (const FalhaRateioGeral& e) {
            // FalhaRateioGeral belongs to the contract rules, so it is turned into a
            // std::runtime_error that a caller can catch without knowing that type. The original
            // text is kept after the prefix; other exceptions pass through unchanged.
            throw std::runtime_error(std::string("Ocorreu um erro na geração do rateio geral. ") + e.what());
        }
    }
};

} // namespace

void registerContracts()
{
    registraTelasContratoCliente();
    registraTelaPropostas();
    registraParticipantesBasicos();
    registraParticipanteExclusao(QStringLiteral("Franquia"), dados::apagaFranquiaContrato);
    defineRolagemPorMeses(RolaFranquiaPorMeses);
    // The contract rules that time sheets, billing, expenses and the
    // payables and receivables ask.
    instalaRegrasContrato();
    // The commissions of an invoice, which billing and the receivables ask.
    core::installService<core::GeradorComissoesFatura>(std::make_shared<GeradorComissoesContrato>());
    // Here apagaPorColuna() is called at once and its result is what gets registered, built from
    // the table name and the column that holds the contract. For "Franquia" above, the function
    // itself is handed over.
    registraParticipanteExclusao(QStringLiteral("Rirod_Fixo_Contrato"),
                                 apagaPorColuna(QStringLiteral("Rirod_Fixo_Contrato"), QStringLiteral("Contrato")));
    registraSecoesResumo();
    registraAbaContrato(QStringLiteral("TabDocumentos"), [](TForm_Contratos& t) { return new AbaDocumentos(t); });
    registraAbaContrato(QStringLiteral("TabSheet4"), [](TForm_Contratos& t) { return new AbaDespesas(t); });
    // "Faturamento": "Ficha Tempo" (its prices, "Dados", and its limits,
    // "Franquia"), "Serviço" and "Projeto/Processo" (the values per project
    // and the conditions of process billing).
    registraAbaFaturamento({QStringLiteral("TabFichaTempoPaginas"), QStringLiteral("Ficha Tempo"), [](TForm_Contratos& t) {
                                // The two inner factories take their own parameter x and capture
                                // nothing, so they stay valid after the outer lambda has returned.
                                return new AbaComposta(
                                    t, QStringLiteral("Ficha Tempo"), "PageControlFichaTempo",
                                    {{QStringLiteral("TabFichaTempo"), QStringLiteral("Dados"),
                                      [](TForm_Contratos& x) { return new AbaFichaTempo(x); }},
                                     {QStringLiteral("TabFranquia"), QStringLiteral("Franquia"),
                                      [](TForm_Contratos& x) { return new AbaCarenciaSetor(x); }}});
                            }});
    registraAbaFaturamento({QStringLiteral("TabServico"), QStringLiteral("Serviço"),
                            [](TForm_Contratos& t) { return new AbaServicos(t); }});
    registraAbaFaturamento({QStringLiteral("TabProjetoProcesso"), QString(), [](TForm_Contratos& t) {
                                // The registered title is left empty because the caption depends
                                // on the configuration of the screen the tab is built for, and
                                // there is no screen yet at registration. The composite reads it
                                // from t when it is created.
                                return new AbaComposta(
                                    t, t.configuracao().tituloProjetoProcesso, "PageControlProjetoProcesso",
                                    {{QStringLiteral("TabFatProjetos"), QString(),
                                      [](TForm_Contratos& x) { return new AbaProjetos(x); }},
                                     {QStringLiteral("TabCondicoes"), QString(),
                                      [](TForm_Contratos& x) { return new AbaCondicoes(x); }},
                                     {QStringLiteral("TabFatMinimo"), QStringLiteral("Faturamento Mínimo"),
                                      [](TForm_Contratos& x) { return new AbaFatMinimo(x); }}});
                            }});
    registraAbaFaturamento({QStringLiteral("TabFixo"), QStringLiteral("Fixo"),
                            [](TForm_Contratos& t) { return new AbaFixo(t); }});
    // partesFaturamento() is called inside the lambda, so the list of parts is taken when the tab
    // is built and not at this point of the start sequence.
    registraAbaContrato(QStringLiteral("TabFaturamento"), [](TForm_Contratos& t) {
        return new AbaComposta(t, QStringLiteral("Faturamento"), "PageControlFaturamento", partesFaturamento());
    });
    registraAbaContrato(QStringLiteral("TabComissao"), [](TForm_Contratos& t) { return new AbaComissoes(t); });
    registraAbaContrato(QStringLiteral("TabContasPR"), [](TForm_Contratos& t) { return new AbaContasPR(t); });
    registraAbaContrato(QStringLiteral("TabWorkflow"), [](TForm_Contratos& t) { return new AbaWorkflow(t); });
    registraPartesContrato();
    // The menu's opening; other screens then ask for a contract number
    // through ui_common::TelaContratoNumero (exact) or TelaContrato (LIKE).
    ui_common::registerScreen(QStringLiteral("TForm_Contratos"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        // The object is created with the parent the registry passes, then Inicia() runs before the
        // screen is returned, so the receiver gets it already initialised.
        auto* tela = new TForm_Contratos(parent);
        tela->Inicia();
        return tela;
    });
    core::installService<core::TelaContratos>(std::make_shared<TelaContratosServico>());
    core::installService<core::RateioProjetos>(std::make_shared<RateioProjetosContratos>());
    // The apportionment of receivables by time sheets: the menu (hours
    // mode); the contract's receivables prepare one invoice afterwards
    // (preparaFatura).
    // "rateioFatura(<id>)": the payables screen's "Rateio FT" on one receivable.
    ui_common::registerScreen(QStringLiteral("TfrmRatearCPRPorHoras"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        auto* tela = new TfrmRatearCPRPorHoras(parent);
        tela->inicia();
        // An entry such as "rateioFatura(15)" prepares receivable 15, and this comes after
        // inicia() so that it acts on an initialised screen. With another entry the screen just
        // opens. toInt() yields 0 when the argument is not a number.
        if (r.entry.startsWith(QLatin1String("rateioFatura("))) tela->preparaFatura(r.argument().toInt());
        return tela;
    });
}

} // namespace lavrix::contracts
