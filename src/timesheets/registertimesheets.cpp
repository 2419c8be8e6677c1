/*
 * Connects the time-sheet screens to the rest of the program. registerTimesheets puts screen
 * factories into the registry, hands over the function that builds the saving environment, and
 * installs the services other modules call through core interfaces. The obligatory entry exists in
 * two forms: LancadorFicha returns at once and reports through callbacks, while FichaMovimentacao
 * waits in a local event loop and returns the result. FichaTempoForcadaAoEntrar uses the same kind
 * of wait, repeated until the database holds a recent entry. The waits end when the screen object
 * is destroyed, not when it is merely hidden.
 */
#include "timesheets/registertimesheets.h"

#include "timesheets/data/consultasficha.h"
#include "timesheets/rules/acessosficha.h"
#include "timesheets/rules/fichaobrigatoria.h"
#include "timesheets/rules/lancamentorapidoficha.h"
#include "timesheets/rules/valorficha.h"
#include "timesheets/screens/ambienteficha.h"
#include "timesheets/screens/impressaofichas.h"
#include "timesheets/screens/tform_ficha.h"
#include "timesheets/screens/tform_import.h"
#include "timesheets/screens/tform_recebtit.h"
#include "timesheets/screens/tform_revisaft.h"
#include "timesheets/screens/tform_ftprojeto.h"
#include "timesheets/screens/tfrm_projftbase.h"
#include "timesheets/screens/tfrmrelftanalitico.h"
#include "timesheets/screens/tfrmrelservicos.h"
#include "timesheets/screens/tfrmimportaftsuporte.h"

#include "core/datamodule/fechamento.h"
#include "core/serviceregistry.h"
#include "core/services/fichatempomovimentacao.h"
#include "core/services/lancadoresmovimentacao.h"
#include "core/session.h"
#include "platform/ui/prompt.h"
#include "shell/main/tmain_form.h"
#include "ui_common/screenregistry.h"

#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>

namespace lavrix::timesheets {

namespace {

// Copies the core request into the type the screen takes; unica is the one value that doesn't come
// from the request itself.
ui_common::EntradaFichaPasta entradaDe(const core::EntradaAcompanhamento& e, bool unica)
{
    ui_common::EntradaFichaPasta f;
    f.pasta = e.pasta;
    f.obs = e.observacao;
    f.entradaUnica = unica;
    f.data = e.data;
    f.tipoEntrada = e.tipoEntrada;
    f.movimentacao = e.movimentacao;
    f.conta = e.conta;
    f.setor = e.setor;
    f.advogado = e.advogado;
    f.cliente = e.cliente;
    return f;
}

// A screen of its own window above the others, for one obligatory entry.
TForm_ficha* telaObrigatoria(QWidget* pai, bool proibeSair)
{
    auto* t = new TForm_ficha(pai);
    // Qt::Window makes it a window of its own even when it has a parent. The flags are set before
    // show() because changing them hides a visible widget.
    t->setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    t->setProibeSair(proibeSair);
    return t;
}

// The folder screens' follow-up: the screen signals stored-or-cancelled
// and closed; the caller goes on from the closed signal (no wait here).
class LancadorFicha : public core::LancadorFichaMovimentacao {
public:
    // Returns true as soon as the screen is shown. The caller must put what follows into the
    // callbacks, not after this call. e.obrigaFT decides both whether leaving is forbidden and
    // whether the entry is the only one.
    bool abre(QWidget* pai, const core::EntradaAcompanhamento& e, const core::AvisosAcompanhamento& avisos) override
    {
        TForm_ficha* t = telaObrigatoria(pai, e.obrigaFT);
        // avisos is captured by value, since this method has long returned when the signal comes.
        // States other than Concluida are ignored, and an empty callback is skipped.
        QObject::connect(t, &TForm_ficha::estadoObrigatoriaMudou, t, [avisos](int estado) {
            if (estado == int(EstadoObrigatoria::Concluida) && avisos.gravadaOuCancelada) avisos.gravadaOuCancelada();
        });
        // destroyed is emitted from the QObject destructor, when the TForm_ficha part is already
        // gone, so the lambda holds just the callback and doesn't touch t.
        QObject::connect(t, &QObject::destroyed, [fechada = avisos.fechada] {
            if (fechada) fechada();
        });
        // The signals are connected before the screen is filled and marked, so a state change
        // during these calls is not missed.
        t->iniciaPasta(entradaDe(e, e.obrigaFT));
        t->marcaObrigatoria();
        t->show();
        return true;
    }
};

// The consultive screen's modal entry: answers how it ended.
class FichaMovimentacao : public core::FichaTempoMovimentacao {
public:
    core::ResultadoFichaTempo EntradaObrigatoria(const core::EntradaFichaTempoMovimentacao& e) override
    {
        TForm_ficha* t = telaObrigatoria(nullptr, true);
        t->setWindowModality(Qt::ApplicationModal);
        // Captured by reference below. That holds because this function stays in espera.exec()
        // until t is destroyed, so the variable outlives the screen.
        bool gravada = false;
        QObject::connect(t, &TForm_ficha::estadoObrigatoriaMudou, t, [t, &gravada](int estado) {
            // The answer is fetched while t still exists; after the loop it can't be asked any
            // more. A screen that goes away without reaching Concluida leaves false, which is
            // answered as Cancelada.
            if (estado == int(EstadoObrigatoria::Concluida)) gravada = t->obrigatoriaGravada();
        });
        // Filled by position, so the values must follow the member order of EntradaFichaPasta. The
        // third one, true, is entradaUnica.
        ui_common::EntradaFichaPasta f{e.pasta, e.obs, true, e.data, e.tipoEntrada, e.movimentacao, e.conta, e.setor, e.advogado, e.cliente};
        t->iniciaPasta(f);
        t->marcaObrigatoria();
        QEventLoop espera;
        // Connected before show(), and the only thing that ends the wait: the screen has to be
        // deleted on closing, or this call never returns.
        QObject::connect(t, &QObject::destroyed, &espera, &QEventLoop::quit);
        t->show();
        espera.exec();
        return gravada ? core::ResultadoFichaTempo::Gravada : core::ResultadoFichaTempo::Cancelada;
    }
};

} // namespace

// The factories run when a screen is asked for, not here. The quoted names are the keys other code
// opens the screens by, so renaming a class must not change them.
void registerTimesheets()
{
    ui_common::registerScreen(QStringLiteral("TForm_ficha"), [](QWidget* pai, const ui_common::ScreenRequest& r) -> QWidget* {
        auto* t = new TForm_ficha(pai);
        // Without an entry text the plain screen opens. If the entry can't be carried out, the new
        // screen is deleted and nullptr tells the caller that nothing opened.
        if (!r.entry.isEmpty() && !t->executaEntrada(r.entry)) {
            delete t;
            return nullptr;
        }
        return t;
    });
    // One timer window per project; the opener names it and fills Label2.
    ui_common::registerScreen(QStringLiteral("TFrm_projftBase"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrm_projftBase(pai);
    });
    ui_common::registerScreen(QStringLiteral("TForm_ftprojeto"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_ftprojeto(pai);
    });
    ui_common::registerScreen(QStringLiteral("TfrmRelFTAnalitico"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TfrmRelFTAnalitico(pai);
    });
    ui_common::registerScreen(QStringLiteral("TfrmRelServicos"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TfrmRelServicos(pai);
    });
    // The review's report prints at once (the runner is its window): no screen stays open.
    ui_common::registerScreen(QStringLiteral("TFichaQRRevisao"), [](QWidget* pai, const ui_common::ScreenRequest& r) -> QWidget* {
        // The review screen has to be the parent, as the report takes its data from there. With
        // any other parent the cast gives null and nothing is printed.
        if (auto* revisao = qobject_cast<TForm_revisaFT*>(pai)) ImprimeRevisao(*revisao, r.entry);
        return nullptr;
    });
    ui_common::registerScreen(QStringLiteral("TForm_import"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_import(pai);
    });
    ui_common::registerScreen(QStringLiteral("TForm_importDeb"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_importDeb(pai);
    });
    ui_common::registerScreen(QStringLiteral("TForm_RecebTit"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_RecebTit(pai);
    });
    ui_common::registerScreen(QStringLiteral("TfrmImportaFTSuporte"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TfrmImportaFTSuporte(pai);
    });
    // A function is handed over instead of a filled record, so the rights and parameters are read
    // when it runs, not while the program is still registering its modules.
    DefineAmbienteGravacaoFicha([] {
        AmbienteGravacaoFicha a;
        a.instalacao = core::datamGer().instalacao();
        a.acessoP6 = acessoFicha(acessos::FichaTempoDataRetroativa);
        a.acessoMesFechado = acessoFicha(acessos::BloqueioFichaTempo);
        a.acessoR5D5 = acessoFicha(acessos::FichaTempoDataRetroativaUlmo);
        a.acessoIgnoraContrato = acessoFicha(acessos::FichaTempoIgnoraContrato);
        a.acessoHoraCobravel = acessoFicha(acessos::FichaTempoHoraCobravel);
        a.acessoPeriodoFaturado = acessoFicha(acessos::FichaTempoPeriodoFaturado);
        a.multiplasMoedas = parametroFicha("MultiplasMoedas");
        a.bloqueioGeralDataRetroativa = parametroFicha("BloqueioGeralDataRetroativa");
        a.lanClienteBloqueado = parametroFicha("LanClienteBloqueado");
        a.lanClienteInativo = parametroFicha("LanClienteInativo");
        // A day counts as open only when both checks accept it; the second isn't asked when the
        // first refuses. The day is passed as its midnight.
        a.mesAberto = [](const QDate& d) {
            const QDateTime momento(d, QTime(0, 0));
            return core::VerificaMesFechado(momento) && core::VerificaDataBloqueioFicha(momento);
        };
        return a;
    });
    RegistraSequenciaGravacaoFicha();
    // Installed under the core interfaces, so callers need no include of the time-sheet screens.
    core::installService<core::LancadorFichaMovimentacao>(std::make_shared<LancadorFicha>());
    core::installService<core::FichaTempoMovimentacao>(std::make_shared<FichaMovimentacao>());
    core::installService<core::LancamentoFichaTempo>(std::make_shared<LancamentoRapidoFicha>());
}

void FichaTempoForcadaAoEntrar(int diasUteis)
{
    db::Database& db = core::database();
    // Turns working days into calendar days once, with the holidays taken into account. If the
    // result is 4, semFichas looks for entries from the present moment minus 4 days, and the
    // moment is taken anew at each check.
    const int corridos = DiasCorridosParaTras(diasUteis, QDate::currentDate(), core::Feriados::carrega(db));
    const auto semFichas = [&] {
        return !FichaInseridaDesde(db, core::session().userCode, core::session().lawyerCode,
                                   QDateTime::currentDateTime().addDays(-corridos));
    };
    if (!semFichas()) return;
    ui::information(QStringLiteral("Você está sem lançar fichas tempo há mais de ") + QString::number(diasUteis)
                    + QStringLiteral(" dias. É obrigatório lançar estas fichas tempo."));
    shell::TMain_Form* janela = shell::TMain_Form::instancia();
    // A QPointer, because the main window could be destroyed during the waits below; the pointer
    // then becomes null and the last line is skipped.
    QPointer<QMenuBar> menu = janela ? janela->menuBar() : nullptr;
    if (menu) menu->setEnabled(false);
    // The database decides, not how the screen was closed: closing it without an entry brings up a
    // new one. The menu bar stays disabled through all rounds.
    while (semFichas()) {
        auto* t = new TForm_ficha(nullptr);
        t->setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
        t->setWindowModality(Qt::ApplicationModal);
        t->inicia(0, false);
        QEventLoop espera;
        QObject::connect(t, &QObject::destroyed, &espera, &QEventLoop::quit);
        t->show();
        espera.exec();
    }
    if (menu) menu->setEnabled(true);
}

} // namespace lavrix::timesheets
