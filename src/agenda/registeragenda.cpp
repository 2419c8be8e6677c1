/*
 * Plugs the agenda into the rest of the program: registerAgenda hands over factories, callbacks
 * and three service objects, whose code runs later, when another part asks for it. Calls to the
 * AgendaPrazos service go through abreAgenda, which reuses an open window, or novaAgenda, which
 * builds one, and are then forwarded to the form. Deadlines created elsewhere take a separate
 * path, through InsercaoPrazosAgenda straight to the database with no window involved. The
 * functions at the end serve the login and the task list.
 */
#include "agenda/registeragenda.h"

#include "agenda/rules/ajusteagenda.h"
#include "agenda/data/prazostore.h"
#include "agenda/data/tdm_agenda.h"
#include "agenda/screens/tform_agenda.h"
#include "agenda/screens/tform_geraos.h"
#include "agenda/screens/tform_listatarefas.h"
#include "core/routines/log.h"
#include "core/services/listatarefas.h"
#include "agenda/screens/tfrm_agenda_multiselecao.h"
#include "core/datamodule/atualizacaoarquivos.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "agenda/rules/servicosprazo.h"
#include "core/services/agendaprazos.h"
#include "core/services/insercaoprazos.h"
#include "core/session.h"
#include "shell/main/tmain_form.h"
#include "ui_common/screenregistry.h"

#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace lavrix::agenda {

namespace {

// Deadlines that rules of other subsystems create (the folder workflow's
// notices) go through the agenda's write service, with their first history line.
class InsercaoPrazosAgenda : public core::InsercaoPrazos {
public:
    // Copies the request into a Prazo, inserts it and returns the new entry's number. The optional
    // numbers (idPasta, mov, wfId) arrive as QVariant and are set only when valid and not null,
    // because toInt on a null one would give 0, a value instead of none.
    int InserePrazo(db::Database& db, const core::NovoPrazo& p) override
    {
        db::Transaction t(db);
        Prazo prazo;
        prazo.pasta = p.pasta;
        if (p.idPasta.isValid() && !p.idPasta.isNull()) prazo.idPasta = p.idPasta.toInt();
        if (p.mov.isValid() && !p.mov.isNull()) prazo.mov = p.mov.toInt();
        prazo.advogado = p.advogado;
        prazo.advogadoOr = p.advogadoOr;
        prazo.data = p.data;
        prazo.dataPrazo = p.dataPrazo;
        prazo.codMov = p.codMov;
        prazo.avisoDias = p.avisoDias;
        prazo.unidade = p.unidade;
        prazo.statusExecucao = QStringLiteral("Criado");
        if (!p.obs.trimmed().isEmpty()) prazo.obs = p.obs;
        if (p.wfId.isValid() && !p.wfId.isNull()) prazo.workflow = p.wfId.toInt();
        prazo.prazoFatal = p.prazoFatal;
        prazo.cliente = p.cliente;
        const int ident = PrazoStore(db).insere(prazo);
        // The history line needs the number insere has just returned, so it comes second. The
        // commit follows both, so an entry is not committed here without its history.
        SP_Atualizar_Observacao_prazo(db, 0, ident, p.historico, 0);
        t.commit();
        return ident;
    }
};

const QString kItemMenu = QStringLiteral("N7PrazoseAgenda1");

// Searches the main window's descendants by object name at each call; nullptr when there is no
// main window or no such item, which novaAgenda accepts.
QAction* itemMenu()
{
    shell::TMain_Form* janela = shell::TMain_Form::instancia();
    return janela ? janela->findChild<QAction*>(kItemMenu) : nullptr;
}

// The agenda screen, created and shown as a child window when none is open;
// the menu item stays disabled while it exists.
TForm_Agenda* novaAgenda();

TForm_Agenda* abreAgenda()
{
    if (TForm_Agenda* aberta = TForm_Agenda::instancia()) {
        // Inside the MDI area the form's parent is its QMdiSubWindow, and it is that frame which
        // must be restored and activated. A form shown on its own has no such parent and is raised
        // directly.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(aberta->parentWidget())) {
            sub->showNormal();
            if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
        } else {
            aberta->show();
            aberta->raise();
        }
        return aberta;
    }
    return novaAgenda();
}

// A new agenda window, even when one is open (PermiteVariosPrazos).
TForm_Agenda* novaAgenda()
{
    auto* tela = new TForm_Agenda;
    QPointer<QAction> item = itemMenu();
    if (item) {
        item->setEnabled(false);
        // The item is also the receiver, so Qt drops the connection if the menu is destroyed
        // before the form.
        QObject::connect(tela, &QObject::destroyed, item, [item] {
            if (item) item->setEnabled(true);
        });
    }
    shell::TMain_Form* janela = shell::TMain_Form::instancia();
    if (janela && janela->mdiArea) {
        QMdiSubWindow* sub = janela->mdiArea->addSubWindow(tela);
        // Closing the frame deletes it together with the form it holds; that emits destroyed,
        // which enables the menu item again.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->showMaximized();
    } else {
        tela->show();
    }
    return tela;
}

// The service and the form take the same values in a different order (chamador comes third here,
// last there), and swapped strings would still compile. A movimentacao that is empty or not
// numeric becomes 0.
class AgendaPrazosTela : public core::AgendaPrazos {
public:
    void IniciaExt(const QString& cliente, const QString& advogado, int chamador, int indiceStatus, const QString& movimentacao,
                   int prazo, const QString& modo, const QString& pasta) override
    {
        abreAgenda()->IniciaExt(cliente, advogado, pasta, modo, prazo, movimentacao.toInt(), indiceStatus, chamador);
    }
    void LimpaFiltros(bool manterLimpo) override { abreAgenda()->LimpaFiltros(manterLimpo); }
    void PrazosNaoLidos() override { abreAgenda()->MostraPrazosNaoLidos(); }
    void DefineUnidade(const QString& unidade) override { abreAgenda()->setUnidadeRepassada(unidade); }
    void IniciaExtNovaJanela(const QString& cliente, const QString& advogado, int chamador, int indiceStatus,
                             const QString& movimentacao, int prazo, const QString& modo, const QString& pasta) override
    {
        novaAgenda()->IniciaExt(cliente, advogado, pasta, modo, prazo, movimentacao.toInt(), indiceStatus, chamador);
    }
};

// The task list as the folder screen docks beside it and the case import
// closes it.
class ListaTarefasAgenda : public core::ListaTarefas {
public:
    // Gives the MDI frame when the list sits in one, otherwise the list itself. A list that exists
    // but is hidden counts as absent.
    QWidget* janela() const override
    {
        TForm_listatarefas* lista = TForm_listatarefas::instancia();
        if (!lista) return nullptr;
        QWidget* j = qobject_cast<QMdiSubWindow*>(lista->parentWidget()) ? lista->parentWidget() : lista;
        return j->isVisible() ? j : nullptr;
    }
    void fecha() override
    {
        if (TForm_listatarefas* lista = TForm_listatarefas::instancia())
            (qobject_cast<QMdiSubWindow*>(lista->parentWidget()) ? lista->parentWidget() : lista)->close();
    }
};

} // namespace

void registerAgenda()
{
    shell::TMain_Form::registraModulo(QStringLiteral("TDM_Agenda"),
                                      [](shell::TMain_Form* janela) -> QObject* { return new TDM_Agenda(janela); });
    ui_common::registerScreen(QStringLiteral("TForm_Agenda"), [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        auto* tela = new TForm_Agenda;
        if (TemAjusteAgenda(core::datamGer().instalacao(), DiferencaAgenda::AbreChecandoPrazos)) {
            // A false result means the form did not start its check, and the request then yields
            // no widget.
            if (!tela->IniciaExtGorsk(core::session().lawyerCode, QString(), QStringLiteral("checa"), 0, 0)) return nullptr;
        } else {
            tela->inicia();
        }
        return tela;
    });
    registraMultiSelecao();
    registraGeraOS();
    core::installService<core::AgendaPrazos>(std::make_shared<AgendaPrazosTela>());
    // "Atualizar Arquivos" reopens the agenda's queries last.
    core::registraReaberturaModulo(QStringLiteral("TDM_Agenda"), [] {
        if (TDM_Agenda* agenda = TDM_Agenda::instancia()) agenda->ReabreConsultas();
    });
    core::installService<core::InsercaoPrazos>(std::make_shared<InsercaoPrazosAgenda>());
    core::installService<core::ListaTarefas>(std::make_shared<ListaTarefasAgenda>());
}

// A std::exception leaves its text in the log, and anything else thrown is dropped, so the login
// goes on. AbrePainelPrazos, by contrast, lets errors reach its caller.
void AbrePainelPrazosAoEntrar(bool mostraEspera)
{
    try {
        AbreListaTarefas(mostraEspera);
    } catch (const std::exception& e) {
        core::GravaLog({}, {}, QString::fromUtf8(e.what()));
    } catch (...) {
    }
}

void AbrePainelPrazos() { AbreListaTarefas(false); }

void ChecaPrazosAoEntrar(const QStringList& argumentos)
{
    // Argument 0 is the program itself, so a list of one entry does not skip the check. Neither
    // does a first argument that is a folder or does not exist, since isFile is false for both.
    if (argumentos.size() > 1 && QFileInfo(argumentos.at(1)).isFile()) return;
    abreAgenda()->IniciaExt(QString(), core::session().lawyerCode, QString(), QStringLiteral("checa"), 0, 0, -1, 1);
}

} // namespace lavrix::agenda
