/*
 * Shows a modal dialog that lists the workflow actions open to a folder, checks the chosen one and
 * applies it. ServicoWorkflowPastas fills the list first, then hands over the folder's values and
 * runs the dialog only if there is a row to choose. The execute button checks twice: blocking
 * conditions first, then those that the user may confirm. What passes goes to aplica(), which uses
 * the caller's own operation when it was given one and Proc_Workflow_acao otherwise. A marker
 * owned by the caller, reached by pointer, tells done() whether the closing counts as a
 * cancellation.
 */
#include "workflow/screens/tfrmworkflowpastas.h"

#include "core/audit/audit.h"
#include "core/routines/calendario.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "folders/tabs/acoesworkflowpasta.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "workflow/rules/proc_workflow_acao.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::workflow {

namespace {

QLabel* rotulo(const QString& texto, QWidget* pai, bool negrito = false)
{
    auto* l = new QLabel(texto, pai);
    l->setWordWrap(true);
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The frame starts hidden and owns both labels, so showing or hiding it is enough to switch the
// whole message.
QFrame* painel(const QString& objeto, const QString& titulo, const QString& texto, QWidget* pai)
{
    auto* p = new QFrame(pai);
    p->setObjectName(objeto);
    p->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(p);
    l->addWidget(rotulo(titulo, p, true));
    l->addWidget(rotulo(texto, p));
    p->hide();
    return p;
}

// Read-only grid with whole-row, single selection. PW_ID() depends on this: at most one row can be
// selected, so the first selected item is enough to find it.
QTableWidget* gradeWorkflowpastas(const QString& objeto, const QStringList& colunas, QWidget* pai)
{
    auto* g = new QTableWidget(0, int(colunas.size()), pai);
    g->setObjectName(objeto);
    g->setHorizontalHeaderLabels(colunas);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

QTableWidgetItem* celula(const QString& texto) { return new QTableWidgetItem(texto); }

} // namespace

TfrmWorkflowPastas::TfrmWorkflowPastas(QWidget* parent) : QDialog(parent), m_regras(core::database())
{
    setObjectName(QStringLiteral("frmWorkflowPastas"));
    setWindowTitle(QStringLiteral("WorkFlow"));
    setModal(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(rotulo(QStringLiteral("Selecione a ação ou o status do workflow:"), this));
    m_acoes = gradeWorkflowpastas(QStringLiteral("grdAcoesWorkflow"), {QStringLiteral("Ação / Status"), QStringLiteral("Tipo")}, this);
    m_acoes->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_acoes->horizontalHeader()->setStretchLastSection(false);
    l->addWidget(m_acoes, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    m_btnExec = new QPushButton(QStringLiteral("Verificar/Executar ação"), this);
    m_btnExec->setObjectName(QStringLiteral("btnExecAcaoWorkflow"));
    m_btnConfirma = new QPushButton(QStringLiteral("Confirmar ação mesmo com pendências"), this);
    m_btnConfirma->setObjectName(QStringLiteral("btnConfirmaAcaoWorkflow"));
    m_btnConfirma->hide();
    botoes->addWidget(m_btnExec);
    botoes->addWidget(m_btnConfirma);
    l->addLayout(botoes);

    m_pnlPendencias = painel(QStringLiteral("pnlPendencias"), QStringLiteral("Erro de Checagem nas condições do Workflow"),
                             QStringLiteral("Não foi póssivel  alterar o Status do Workflow. Veja abaixo a lista das "
                                            "pendências, Corrija e tente novamente."),
                             this);
    // Both panels sit above the same pending grid. VerificaExecutaAcao() shows one or the other by
    // tipo, so the grid itself never says whether the list blocks the action or only asks for
    // confirmation.
    m_pnlConfirmacao = painel(QStringLiteral("pnlConfirmacao"), QStringLiteral("Confirmação de Checagem nas condições do Workflow"),
                              QStringLiteral("Abaixo a lista das possíveis pendências para execução de ação em workflow. "), this);
    l->addWidget(m_pnlPendencias);
    l->addWidget(m_pnlConfirmacao);
    m_pendencias = gradeWorkflowpastas(QStringLiteral("grdPendencias"),
                         {QStringLiteral("Grupo"), QStringLiteral("Descrição"), QStringLiteral("Aprovado")}, this);
    m_pendencias->horizontalHeader()->setStretchLastSection(false);
    m_pendencias->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_pendencias->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_pendencias->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_pendencias->hide();
    l->addWidget(m_pendencias, 2);

    // Low starting height, as the panels and the pending grid are still hidden;
    // VerificaExecutaAcao() raises it to 564 when it has something to list.
    resize(560, 238);
    ui::conecta(m_btnExec, &QPushButton::clicked, this, [this] { btnExecAcaoWorkflowClick(); });
    ui::conecta(m_btnConfirma, &QPushButton::clicked, this, [this] { btnConfirmaAcaoWorkflowClick(); });
    // Called last, when all the widgets exist and carry their object names.
    ui_common::AplicaRegrasTela(this);
}

// The six texts are positional and of the same type, so a swapped pair compiles without complaint;
// AbreWorkflow() must keep exactly this order. The values are copied by name into the query's
// structure below.
bool TfrmWorkflowPastas::ListaAcoesWorkflow(int status, const QString& setor, const QString& unidade,
                                            const QString& subStatus, const QString& cliente, const QString& tipoP,
                                            const QString& rito)
{
    // The folder screen's own list: one query for both, with the session's
    // user and lawyer.
    folders::DadosWorkflowPasta pasta;
    pasta.status = status;
    pasta.subStatus = subStatus;
    pasta.setor = setor;
    pasta.cliente = cliente;
    pasta.rito = rito;
    pasta.tipoP = tipoP;
    pasta.unidade = unidade;
    db::Database db = core::database();
    const QList<folders::AcaoWorkflowPasta> acoes =
        folders::AcoesWorkflowPasta(db, pasta, {core::session().userCode, core::session().lawyerCode});
    m_acoes->setRowCount(0);
    for (const folders::AcaoWorkflowPasta& a : acoes) {
        const int r = m_acoes->rowCount();
        m_acoes->insertRow(r);
        auto* item = celula(a.nome());
        // The id travels in the first column's UserRole and is not displayed. defineEntrada() and
        // PW_ID() read it from column 0, so it has to stay there.
        item->setData(Qt::UserRole, a.id);
        m_acoes->setItem(r, 0, item);
        m_acoes->setItem(r, 1, celula(a.tipoTexto()));
    }
    m_acoes->resizeColumnToContents(1);
    // With a single action there is nothing to choose, so it is selected at once and the button
    // works without a click on the list.
    if (m_acoes->rowCount() == 1) m_acoes->selectRow(0);
    return m_acoes->rowCount() > 0;
}

// Must run after ListaAcoesWorkflow(), because the preselection searches the rows already in the
// grid, and before the dialog is shown, because the checks read m_entrada.pasta. A preselected id
// that is not listed leaves the selection as it was.
void TfrmWorkflowPastas::defineEntrada(const core::EntradaWorkflowPasta& entrada)
{
    m_entrada = entrada;
    if (entrada.preselecionado > 0)
        for (int r = 0; r < m_acoes->rowCount(); ++r)
            if (m_acoes->item(r, 0)->data(Qt::UserRole).toInt() == entrada.preselecionado) m_acoes->selectRow(r);
}

// A selected row yields one item per column, so the row is taken from the first item and the id
// from that row's column 0, whichever cell was clicked.
int TfrmWorkflowPastas::PW_ID() const
{
    const QList<QTableWidgetItem*> sel = m_acoes->selectedItems();
    if (sel.isEmpty()) return 0;
    return m_acoes->item(sel.first()->row(), 0)->data(Qt::UserRole).toInt();
}

// tipo 0 checks the conditions that block the action; tipo 1 checks those that may be confirmed
// and, when none is pending, applies the action. True means that the check let the action through,
// not that it was applied: aplica() reports its own failures and returns nothing.
bool TfrmWorkflowPastas::VerificaExecutaAcao(int tipo)
{
    const int id = PW_ID();
    if (id <= 0) {
        ui::information(QStringLiteral("A ação deve ser selecionada."));
        return false;
    }
    const QString ids = m_regras.VerificaCondicoes(m_entrada.pasta, id, tipo);
    // The ids come as comma-separated text: "12,15" becomes the list 12 and 15, bound as
    // parameters of the IN condition. The GROUP BY shows requirements with the same group and
    // description once, even if several ids carry them.
    if (!ids.isEmpty()) {
        QVariantList lista;
        for (const QString& s : ids.split(u',')) lista << s.toInt();
        const db::SqlCondition em = db::SqlCondition::in(QStringLiteral("WC_id"), lista);
        db::Query q = core::database().select(
            QStringLiteral("SELECT Wc_grupo, WC_Descricao, 'X' AS Aprovado FROM Rirod_pastas_workflow_Checklist WHERE ") +
                em.text() + QStringLiteral(" GROUP BY Wc_grupo, WC_Descricao ORDER BY Wc_grupo, WC_Descricao"),
            em.params());
        m_pendencias->setRowCount(0);
        while (q.next()) {
            const int r = m_pendencias->rowCount();
            m_pendencias->insertRow(r);
            m_pendencias->setItem(r, 0, celula(q.text("Wc_grupo")));
            m_pendencias->setItem(r, 1, celula(q.text("WC_Descricao")));
            m_pendencias->setItem(r, 2, celula(q.text("Aprovado")));
        }
        if (m_pendencias->rowCount() > 0) {
            m_pendencias->show();
            m_pnlPendencias->setVisible(tipo == 0);
            m_pnlConfirmacao->setVisible(tipo == 1);
            m_btnConfirma->setVisible(tipo == 1);
            resize(width(), 564);
            return false;
        }
    }
    if (tipo == 1) aplica(id);
    return true;
}

void TfrmWorkflowPastas::btnExecAcaoWorkflowClick()
{
    // The confirmable conditions are looked at only once nothing blocks. If the second call finds
    // some, it stops with the confirm button visible, and the action then waits for that click.
    if (VerificaExecutaAcao(0)) VerificaExecutaAcao(1);
}

// Goes straight to aplica() without checking again, since the confirmable conditions would still
// be pending and would stop it once more.
void TfrmWorkflowPastas::btnConfirmaAcaoWorkflowClick()
{
    const int id = PW_ID();
    if (id <= 0) {
        ui::information(QStringLiteral("A ação deve ser selecionada."));
        return;
    }
    aplica(id);
}

void TfrmWorkflowPastas::aplica(int pwId)
{
    // A caller that supplies its own operation replaces the procedure below entirely. The dialog
    // closes only if that operation answers true; otherwise it stays open for another attempt.
    if (m_entrada.aplica) {
        if (m_entrada.marcadorPendente) *m_entrada.marcadorPendente = 0;
        if (m_entrada.aplica(pwId)) accept();
        return;
    }
    try {
        db::Database& db = core::database();
        const core::Calendario calendario = core::Calendario::doBanco(db);
        Proc_Workflow_acao(db, calendario, core::session().userCode).Executa(pwId, m_entrada.pasta, calendario.agora());
    } catch (const db::DbError& e) {
        if (core::TrataErroRede(this, e)) return;
        ui::error(QStringLiteral("Erro ao aplicar a ação. Operação Abortada."));
        return;
    }
    // Reached only after Executa() returned without a database error. The marker must be cleared
    // before accept(), which ends in done(): a marker still at 10 there would be recorded as a
    // cancellation. After an error the marker keeps its value and the dialog stays open.
    if (m_entrada.marcadorPendente) *m_entrada.marcadorPendente = 0;
    accept();
}

// Accepting and rejecting both pass through here, so this is the one place that records a
// cancellation. m_fechado keeps a second call from recording it again or writing through the
// caller's pointer once more.
void TfrmWorkflowPastas::done(int r)
{
    if (!m_fechado && m_entrada.marcadorPendente) {
        m_fechado = true;
        if (*m_entrada.marcadorPendente == 10)
            core::GravaSeg(QStringLiteral("TWorkFlow"), QStringLiteral("Cancel WorkFlow"), m_entrada.pasta,
                           QStringLiteral("Cod. Mov: ") + m_entrada.identMovimento.toString(), QString(), 0.0);
        *m_entrada.marcadorPendente = 0;
    }
    QDialog::done(r);
}

// False means that no action was available and no dialog appeared. True only says that the dialog
// was shown; the user may have cancelled it. The marker in the entry must stay alive until exec()
// returns.
bool ServicoWorkflowPastas::AbreWorkflow(QWidget* parent, const core::EntradaWorkflowPasta& e)
{
    TfrmWorkflowPastas dlg(parent);
    if (!dlg.ListaAcoesWorkflow(e.statusAtual, e.setor, e.unidade, e.subStatus, e.cliente, e.tipoP, e.rito)) return false;
    dlg.defineEntrada(e);
    dlg.exec();
    return true;
}

// The calendar and the execution time come from the same clock, so a caller can fix the moment for
// both. Unlike aplica(), this does not catch DbError, which therefore reaches the caller.
bool ServicoAcaoWorkflowPastas::Executa(db::Database& db, int acao, const QString& pasta, const core::Clock& relogio)
{
    const core::Calendario calendario = core::Calendario::doBanco(db, relogio);
    return Proc_Workflow_acao(db, calendario, core::session().userCode).Executa(acao, pasta, relogio.now());
}

} // namespace lavrix::workflow
