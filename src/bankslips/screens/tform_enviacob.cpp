/*
 * Drives the sending of collection titles to a bank, from choosing an agreement to marking the
 * titles as charged. Locking an agreement fills m_convenio and reveals the search and sending
 * tabs; a search fills m_contas, a selection passes its rows to the work table in the database,
 * and AtualEnvio reads that table back into m_titulos. From there the titles are printed, written
 * to a remittance file or confirmed. The handlers that touch the work table return at once while
 * m_convenio is empty, so locking has to come first. Grid rows are matched to m_contas and
 * m_titulos by index, so lists and grids must be refilled and emptied together.
 */
#include "bankslips/screens/tform_enviacob.h"

#include "bankslips/data/conveniocobrancadados.h"
#include "bankslips/data/enviocobrancadados.h"
#include "bankslips/reports/relatorioenviocobranca.h"
#include "bankslips/rules/arquivos/remessacobranca400.h"
#include "bankslips/rules/enviocobranca.h"
#include "bankslips/rules/telaboletos.h"
#include "bankslips/screens/painelenviocob.h"
#include "core/audit/audit.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::bankslips {

namespace tformenviacob {

QString te8(const char* t) { return QString::fromUtf8(t); }
// Tab positions in pgcEnvio; they hold only while the constructor adds the three panels in this
// same order.
enum AbaEnvioCob { AbaOperacao = 0, AbaCriterios = 1, AbaEnviar = 2 };

// An invalid date, such as one never filled in, gives an empty cell.
QString dataCelulaEnvioCob(const QDate& d) { return d.isValid() ? d.toString(core::LeFormatoData()) : QString(); }

// The grid takes ownership of the item and deletes the one it replaces. The row must already
// exist, which is why the callers set the row count before filling.
void celulaEnvioCob(QTableWidget* t, int linha, int coluna, const QString& texto, bool direita = false)
{
    auto* item = new QTableWidgetItem(texto);
    if (direita) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setItem(linha, coluna, item);
}

// Trimmed because the cell's own right alignment places the number.
QString valorCelulaEnvioCob(Currency v) { return NumeroTelaCobranca(v, 14).trimmed(); }

} // namespace tformenviacob

using namespace tformenviacob;

TForm_EnviaCob::TForm_EnviaCob(QWidget* parent, const core::Clock& relogio) : QWidget(parent), m_relogio(relogio)
{
    setObjectName(QStringLiteral("TForm_EnviaCob"));
    setWindowTitle(te8("Exportar Notas Fiscais"));
    // The window deletes itself when closed, so it must be created with new and callers must not
    // keep using a plain pointer to it after close().
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 680);
    auto* v = new QVBoxLayout(this);
    pgcEnvio = new QTabWidget(this);
    pgcEnvio->setObjectName(QStringLiteral("pgcEnvio"));
    operacao = new PainelOperacaoEnvioCob(pgcEnvio);
    busca = new PainelBuscaEnvioCob(pgcEnvio);
    envio = new PainelEnvioEnvioCob(pgcEnvio);
    pgcEnvio->addTab(operacao, te8("Operação"));
    pgcEnvio->addTab(busca, te8("Critérios de Busca"));
    pgcEnvio->addTab(envio, te8("Enviar Arquivo"));
    v->addWidget(pgcEnvio);
    // Starts unlocked, with only the operation tab showing. The currentChanged handler is
    // connected further down, so nothing here triggers a read of the work table.
    mostraAbas(false);

    PainelOperacaoEnvioCob* o = operacao;
    ui::conecta(o->btnTravado, &QPushButton::clicked, this, [this] { btnTravadoClick(); });
    ui::conecta(o->btnLivre, &QPushButton::clicked, this, [this] { btnLivreClick(); });
    ui::conecta(o->btnBuscaUnidades, &QPushButton::clicked, this, [this] { btnBuscaUnidadesClick(); });
    ui::conecta(o->btnArquivo, &QToolButton::clicked, this, [this] { btnArquivoClick(); });
    ui::conecta(o->btnCancelar, &QPushButton::clicked, this, [this] { close(); });

    PainelBuscaEnvioCob* b = busca;
    ui::conecta(b->btnProcurar, &QPushButton::clicked, this, [this] { btnProcurarClick(); });
    ui::conecta(b->btnCliente, &QToolButton::clicked, this, [this] {
        busca->edtCliente->setText(ui_common::escolheCodigo(QStringLiteral("Iniciacli"), busca->edtCliente->text()));
    });
    ui::conecta(b->btnBancoOperacao, &QToolButton::clicked, this, [this] {
        busca->edtBancoCliente->setText(ui_common::escolheCodigo(QStringLiteral("IniciaBan"), busca->edtBancoCliente->text()));
    });
    // These three fields open their code picker on a double click, handled in eventFilter. The
    // portador field has no button connected here, so the double click is its way to the picker.
    for (QLineEdit* e : {b->edtCliente, b->edtPortador, b->edtBancoCliente}) e->installEventFilter(this);
    ui::conecta(b->btnLimpaUnidade, &QToolButton::clicked, this, [this] { busca->edtUnidade->clear(); });
    // clicked rather than toggled: only the user's own click raises the warning and the deletion
    // in chkAgruparClick, not a setChecked from code.
    ui::conecta(b->chkAgrupar, &QCheckBox::clicked, this, [this] { chkAgruparClick(); });
    ui::conecta(b->btnTodos, &QPushButton::clicked, this, [this] { selecionaClick(true); });
    ui::conecta(b->btnMarcados, &QPushButton::clicked, this, [this] { selecionaClick(false); });
    // Steps of -1 and 1 move relative to the current row, while -2 and 2 mean first and last. With
    // 10 rows, a step of 1 from row 9 stays on 9; with no current row (-1), a step of 1 lands on
    // row 0.
    auto navega = [this](int passo) {
        QTableWidget* g = busca->grdContas;
        // Must come before the clamp, whose upper bound would be -1 on an empty grid, below its
        // lower bound of 0.
        if (g->rowCount() == 0) return;
        int linha = g->currentRow();
        if (passo == -2) linha = 0;
        else if (passo == 2) linha = g->rowCount() - 1;
        else linha = std::clamp(linha + passo, 0, g->rowCount() - 1);
        g->setCurrentCell(linha, 0);
    };
    ui::conecta(b->btnPrimeiro, &QToolButton::clicked, this, [navega] { navega(-2); });
    ui::conecta(b->btnAnterior, &QToolButton::clicked, this, [navega] { navega(-1); });
    ui::conecta(b->btnProximo, &QToolButton::clicked, this, [navega] { navega(1); });
    ui::conecta(b->btnUltimo, &QToolButton::clicked, this, [navega] { navega(2); });

    PainelEnvioEnvioCob* e = envio;
    ui::conecta(e->btnApagarSel, &QPushButton::clicked, this, [this] { btnApagarSelClick(); });
    ui::conecta(e->btnApagarTodos, &QPushButton::clicked, this, [this] { btnApagarTodosClick(); });
    ui::conecta(e->btnImprime, &QPushButton::clicked, this, [this] { btnImprimeClick(); });
    ui::conecta(e->btnGeraCnab, &QPushButton::clicked, this, [this] { btnGeraCnabClick(); });
    ui::conecta(e->btnConfirmaEnvio, &QPushButton::clicked, this, [this] { btnConfirmaEnvioClick(); });
    // Selecting titles on the search tab does not refresh the sending grid; it is brought up to
    // date here, when the user moves to that tab.
    ui::conecta(pgcEnvio, &QTabWidget::currentChanged, this, [this](int aba) {
        if (aba == AbaEnviar) AtualEnvio();
    });
}

TForm_EnviaCob::~TForm_EnviaCob() = default;

void TForm_EnviaCob::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ui::executa(this, [this] { FormShow(); });
}

// Sees all events of the three watched fields but acts only on a double click, and passes the rest
// on unchanged.
bool TForm_EnviaCob::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        QLineEdit* e = qobject_cast<QLineEdit*>(watched);
        if (e == busca->edtCliente || e == busca->edtPortador || e == busca->edtBancoCliente) {
            const QString operacao = e == busca->edtCliente ? QStringLiteral("Iniciacli") : QStringLiteral("IniciaBan");
            ui::executa(this, [e, operacao] { e->setText(ui_common::escolheCodigo(operacao, e->text())); });
            // Consumes the event, so the line edit does not also do its own word selection on the
            // double click.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_EnviaCob::FormShow()
{
    // The company's fields are emptied on every showing.
    operacao->edtRazao->clear();
    operacao->edtCNPJ->clear();
    // What follows runs once per window. Showing a hidden window again keeps the chosen agreement,
    // the combo and the current tab.
    if (m_regrasAplicadas) return;
    m_regrasAplicadas = true;
    CarregaConvenios();
    ui_common::AplicaRegrasTela(this);
    pgcEnvio->setCurrentIndex(AbaOperacao);
}

// Shows "code - number - name" for each agreement but stores the code alone as item data, which is
// what btnTravadoClick looks up.
void TForm_EnviaCob::CarregaConvenios()
{
    QComboBox* cb = operacao->cbxBanco;
    // Holds back the combo's signals until the end of the method, while it is emptied, filled and
    // reset.
    const QSignalBlocker bloqueio(cb);
    cb->clear();
    for (const ConvenioListado& c : ListaConveniosCobranca(core::database()))
        cb->addItem(c.codigo + QStringLiteral(" - ") + c.numero + QStringLiteral(" - ") + c.nome, c.codigo);
    // Adding the first item to an empty combo makes it current. Going back to -1 leaves nothing
    // chosen, so locking without a choice is refused instead of quietly taking the first
    // agreement.
    cb->setCurrentIndex(-1);
}

// Shows or hides the two tabs that need a locked agreement. Unlocking also goes back to the
// operation tab, whichever tab was open.
void TForm_EnviaCob::mostraAbas(bool travado)
{
    pgcEnvio->setTabVisible(AbaCriterios, travado);
    pgcEnvio->setTabVisible(AbaEnviar, travado);
    if (!travado) pgcEnvio->setCurrentIndex(AbaOperacao);
}

// Fills the agreement's fields, or empties them when c is null. Carteira, instructions and message
// are not handled here: btnTravadoClick fills them and btnLivreClick clears them.
void TForm_EnviaCob::mostraConvenio(const ConvenioCobranca* c)
{
    PainelOperacaoEnvioCob* o = operacao;
    // Applies the getter only when there is an agreement and otherwise yields an empty text, so
    // filling and clearing share the same list of fields and none can be forgotten in one of them.
    auto t = [c](auto campo) { return c ? campo(*c) : QString(); };
    o->edtNumero->setText(t([](const ConvenioCobranca& x) { return x.numero; }));
    o->edtAgencia->setText(t([](const ConvenioCobranca& x) { return x.agencia; }));
    o->edtDVAgencia->setText(t([](const ConvenioCobranca& x) { return x.dvAgencia; }));
    o->edtConta->setText(t([](const ConvenioCobranca& x) { return x.conta; }));
    o->edtDVConta->setText(t([](const ConvenioCobranca& x) { return x.dvConta; }));
    o->edtContaCredito->setText(t([](const ConvenioCobranca& x) { return x.contaCredito; }));
    o->edtDVContaCredito->setText(t([](const ConvenioCobranca& x) { return x.dvContaCredito; }));
    o->edtNome->setText(t([](const ConvenioCobranca& x) { return x.nome; }));
    o->edtCodigoEmpresa->setText(t([](const ConvenioCobranca& x) { return x.codigoEmpresa; }));
    o->edtContrato->setText(t([](const ConvenioCobranca& x) { return x.contrato; }));
    o->edtMora->setText(t([](const ConvenioCobranca& x) { return x.mora.toString(2); }));
    o->edtProtesto->setText(t([](const ConvenioCobranca& x) { return QString::number(x.protesto); }));
    o->edtDesconto->setText(t([](const ConvenioCobranca& x) { return QString::number(x.desconto); }));
    o->edtOrigem->setText(t([](const ConvenioCobranca& x) { return x.origem; }));
    o->edtDestino->setText(t([](const ConvenioCobranca& x) { return x.destino; }));
    o->edtBordero->setText(t([](const ConvenioCobranca& x) { return QString::number(x.bordero); }));
    o->chkAceite->setChecked(c && c->aceite);
}

// Locks the chosen agreement: reads it from the database, copies it to the panel and opens the
// other tabs.
void TForm_EnviaCob::btnTravadoClick()
{
    const QString codigo = operacao->cbxBanco->currentData().toString();
    // Nothing chosen and a code that is no longer found both end as an empty optional, and so in
    // the same refusal.
    const std::optional<ConvenioCobranca> c =
        codigo.isEmpty() ? std::nullopt : LeConvenioCobranca(core::database(), codigo);
    if (!c) {
        ui::error(te8("Nenhum Banco Foi Selecionado"));
        return;
    }
    // Must be set before AtualEnvio below, which returns without reading anything while there is
    // no agreement.
    m_convenio = c;
    mostraConvenio(&*c);
    PainelOperacaoEnvioCob* o = operacao;
    o->edtCarteira->setText(c->tipoContrato);
    o->edtInstrucao1->setText(c->instrucao1);
    o->edtInstrucao2->setText(c->instrucao2);
    o->edtMensagem->setText(c->mensagem);
    m_tipoCob = c->tipoCob;
    // The clamp only keeps the combo on a valid item. m_tipoCob holds the stored value as read: a
    // stored 6 shows item 4, while 6 is what goes into the later requests.
    o->cbxTipoCob->setCurrentIndex(std::clamp(c->tipoCob, 0, 4));
    o->habilita(true);
    // The especie field appears for this one agreement code. Its current text is read by
    // btnGeraCnabClick whether or not it is visible.
    const bool especie = c->codigo == QLatin1String("237");
    o->lblEspecie->setVisible(especie);
    o->cbxEspecie->setVisible(especie);
    mostraAbas(true);
    AtualEnvio();
    // AtualEnvio has just read the work table, so titles found here were left by an earlier
    // selection.
    if (!m_titulos.isEmpty())
        ui::information(te8("Ja existem Duplicatas no arquivo a ser enviado para o Banco. Verifique se não foram apagadas "
                            "no Ultimo envio"));
}

void TForm_EnviaCob::btnLivreClick()
{
    if (!ui::confirm(te8("Se liberar a escolha, todas as alterações e arquivos já selecionados serão perdidos. Confirma?")))
        return;
    PainelOperacaoEnvioCob* o = operacao;
    for (QLineEdit* e : {o->edtCarteira, o->edtInstrucao1, o->edtInstrucao2, o->edtMensagem, o->edtPath}) e->clear();
    // From here on the handlers that use the work table return early, until another agreement is
    // locked.
    m_convenio.reset();
    mostraConvenio(nullptr);
    o->habilita(false);
    mostraAbas(false);
    // The lists go together with the grids: a row index left over from one must never reach the
    // other.
    m_contas.clear();
    m_titulos.clear();
    busca->grdContas->setRowCount(0);
    envio->grdTitulos->setRowCount(0);
}

void TForm_EnviaCob::btnBuscaUnidadesClick()
{
    const std::optional<QString> r =
        ui_common::escolheCodigos({QStringLiteral("IniciaUnidadeEndereco"), operacao->edtRazao->text()});
    // A cancelled choice, or an answer without a tab, leaves both company fields as they were.
    if (!r || !r->contains(QLatin1Char('\t'))) return;
    operacao->edtRazao->setText(r->section(QLatin1Char('\t'), 0, 0));
    // Takes everything after the first tab, further tabs included: from "Name, tab, 12, tab, 3"
    // the name goes to edtRazao and "12, tab, 3" identifies the unit.
    operacao->edtCNPJ->setText(CNPJDaUnidade(r->section(QLatin1Char('\t'), 1)));
}

void TForm_EnviaCob::btnArquivoClick()
{
    const QString arquivo = ui::prompts().openFile(te8("Arquivo de remessa"), operacao->edtPath->text(), QString());
    // A cancelled dialog returns an empty name and keeps the path already typed.
    if (!arquivo.isEmpty()) operacao->edtPath->setText(arquivo);
}

// Takes a snapshot of the search panel. btnProcurarClick calls it once and uses the result for
// both the list and the totals, so the two describe the same criteria.
CriteriosEnvioCobranca TForm_EnviaCob::criterios() const
{
    const PainelBuscaEnvioCob* b = busca;
    CriteriosEnvioCobranca c;
    c.cliente = b->edtCliente->text();
    c.operacao = b->edtOperacao->text();
    c.tipoDoc = b->edtTipoDoc->text();
    c.numDoc = b->edtNumDoc->text();
    c.representante = b->edtRepr->text();
    c.bancoCliente = b->edtBancoCliente->text();
    c.numDocOr = b->edtNumDocOr->text();
    c.tipoDocOr = b->edtTipoDocOr->text();
    c.notaFiscal = b->edtNotaFiscal->text();
    // A blank field leaves the value criterion at its default instead of searching for zero.
    if (!b->edtValor->text().trimmed().isEmpty()) c.valor = Currency::parseBr(b->edtValor->text().trimmed());
    c.unidade = b->edtUnidade->text();
    c.excluiSelecionadas = b->chkExcluiSelecionadas->isChecked();
    c.cidade = b->edtCidade->text();
    c.portador = b->edtPortador->text();
    c.statusSistema = StatusSistemaDoItem(b->cbxStatusSistema->currentIndex());
    c.statusCobranca = StatusCobrancaDoItem(b->cbxStatusCobranca->currentIndex());
    c.usaDatas = b->chkUsarDatas->isChecked();
    // A combo with nothing chosen reports -1, which the clamp turns into 0, the first item. The
    // same applies to the listing order below, with 4 as its last value.
    c.data = DataFiltroCobranca(std::clamp(b->cbxUsarData->currentIndex(), 0, 3));
    c.inicio = b->dtInicio->date();
    c.fim = b->dtFim->date();
    c.ordem = OrdemCobranca(std::clamp(b->cbxListarPor->currentIndex(), 0, 4));
    c.agrupa = b->chkAgrupar->isChecked();
    return c;
}

void TForm_EnviaCob::btnProcurarClick()
{
    db::Database& db = core::database();
    const CriteriosEnvioCobranca c = criterios();
    m_contas = ProcuraContasEnvio(db, c, m_relogio.now().date());
    // Remembers how this result was obtained. The checkbox may change afterwards while the grid
    // still shows the old search, so mostraContas relies on this field and not on the box.
    m_agrupadoBusca = c.agrupa;
    mostraContas();
    const TotaisEnvioCobranca t = TotaisContasCobranca(db, c);
    busca->lblContas->setText(QString::number(t.contas));
    busca->lblAberto->setText(NumeroTelaCobranca(t.aberto));
    busca->lblValor->setText(NumeroTelaCobranca(t.valor));
    // selecionaClick turns this button off after a successful selection; a new search that finds
    // accounts turns it on again.
    busca->btnTodos->setEnabled(t.contas > 0);
}

// Row i of the grid is m_contas[i], and selecionaClick depends on that, so the grid must not be
// reordered on its own. In a grouped search the open value and both status columns stay blank.
void TForm_EnviaCob::mostraContas()
{
    QTableWidget* g = busca->grdContas;
    // Going through zero rows discards the old items and the old current cell before the new rows
    // are made.
    g->setRowCount(0);
    g->setRowCount(int(m_contas.size()));
    for (int i = 0; i < m_contas.size(); ++i) {
        const ContaEnvioCobranca& c = m_contas[i];
        const QStringList textos{c.tipoDoc,
                                 c.numDoc,
                                 dataCelulaEnvioCob(c.dtAceite),
                                 dataCelulaEnvioCob(c.dtVencim),
                                 c.codRemessa,
                                 m_agrupadoBusca ? QString() : valorCelulaEnvioCob(c.valorAberto()),
                                 valorCelulaEnvioCob(c.desconto),
                                 c.portador,
                                 c.razao,
                                 c.cliente,
                                 c.cidade,
                                 c.uf,
                                 valorCelulaEnvioCob(c.valor),
                                 valorCelulaEnvioCob(c.valorPg),
                                 m_agrupadoBusca ? QString() : TextoStatusCobrancaLista(c.statusCob),
                                 m_agrupadoBusca ? QString() : TextoStatusCPRLista(c.status),
                                 c.bordero,
                                 dataCelulaEnvioCob(c.dtProgr),
                                 dataCelulaEnvioCob(c.dtEnvio),
                                 c.portador};
        // Columns 5, 6, 12 and 13 are the money columns and align right. The numbers follow the
        // order of textos above, so a column inserted there shifts them.
        for (int k = 0; k < textos.size(); ++k) celulaEnvioCob(g, i, k, textos[k], k == 5 || k == 6 || k == 12 || k == 13);
    }
    if (!m_contas.isEmpty()) g->setCurrentCell(0, 0);
}

// The warning only informs and offers no way back: the agreement's selected titles are deleted
// next. Without a locked agreement nothing is deleted.
void TForm_EnviaCob::chkAgruparClick()
{
    ui::information(te8("Aviso: Quando esta opção é alterada, TODOS os itens já selecionados para envio são apagados."));
    if (m_convenio) ApagaTitulosCobranca(core::database(), m_convenio->numero);
    AtualEnvio();
}

void TForm_EnviaCob::selecionaClick(bool todos)
{
    if (!m_convenio) return;
    QList<ContaEnvioCobranca> linhas;
    if (todos) linhas = m_contas;
    else {
        QList<int> marcadas;
        for (const QModelIndex& i : busca->grdContas->selectionModel()->selectedRows()) marcadas << i.row();
        // The selection model promises no order. Sorting passes the accounts on as they appear on
        // screen: rows marked 5, 2, 3 go as 2, 3, 5.
        std::sort(marcadas.begin(), marcadas.end());
        for (int r : marcadas)
            if (r < m_contas.size()) linhas << m_contas[r];
    }
    PedidoSelecaoCobranca p;
    p.convenio = *m_convenio;
    p.carteira = operacao->edtCarteira->text();
    p.tipoCob = m_tipoCob;
    p.todos = todos;
    // A blank amount sets no limit in the request.
    if (!busca->edtValorEnviar->text().trimmed().isEmpty())
        p.limite = Currency::parseBr(busca->edtValorEnviar->text().trimmed());
    QProgressBar* barra = busca->pbSelecao;
    const auto s = SelecionaTitulosCobranca(core::database(), p, linhas, [barra](int i, int n) {
        // The maximum goes first because a progress bar ignores a value outside its range: with a
        // maximum of 100, step 150 of 200 would not show.
        barra->setMaximum(n);
        barra->setValue(i);
    });
    if (!s.ok()) {
        ui::error(s.erro());
        return;
    }
    // Individual refusals are shown one by one only when everything was selected. For marked rows
    // the summary message below stands for them.
    if (todos)
        for (const QString& erro : s->erros) ui::error(erro);
    busca->btnTodos->setEnabled(false);
    if (!s->erros.isEmpty()) ui::information(MensagemAlgumasNaoEnviadas());
    if (s->limitou) ui::information(MensagemTotalSelecionado(s->total));
}

// Reloads m_titulos from the work table, then the grid and its totals. Handlers call it after
// changing the table, and before printing or confirming, so that they work on the stored rows and
// not on an old screen.
void TForm_EnviaCob::AtualEnvio()
{
    if (!m_convenio) return;
    db::Database& db = core::database();
    m_titulos = TitulosCobrancaDoBanco(db, m_convenio->numero);
    QStringList clientes;
    for (const TituloCobranca& t : m_titulos) clientes << t.cliente;
    // One lookup for all payers instead of one per row. A client without a payer entry gets a
    // default one below and so an empty name.
    const QHash<QString, PagadorCobranca> pagadores = PagadoresCobranca(db, clientes);
    QTableWidget* g = envio->grdTitulos;
    g->setRowCount(0);
    g->setRowCount(int(m_titulos.size()));
    Currency soma;
    for (int i = 0; i < m_titulos.size(); ++i) {
        const TituloCobranca& t = m_titulos[i];
        soma += t.valor;
        const QStringList textos{t.banco, t.conta, QString::number(t.carteira), t.tipoDoc, t.numDoc,
                                 dataCelulaEnvioCob(t.dtVencim), t.codRemessa, valorCelulaEnvioCob(t.valor), valorCelulaEnvioCob(t.desconto),
                                 t.numeroBanco, t.bordero, pagadores.value(t.cliente).razao, dataCelulaEnvioCob(t.dtEnvio)};
        // Columns 7 and 8 are value and discount, counted in the order of textos above.
        for (int k = 0; k < textos.size(); ++k) celulaEnvioCob(g, i, k, textos[k], k == 7 || k == 8);
    }
    if (!m_titulos.isEmpty()) g->setCurrentCell(0, 0);
    envio->lblContas->setText(NumeroTelaCobranca(Currency(int(m_titulos.size()))).trimmed());
    envio->lblValor->setText(NumeroTelaCobranca(soma));
}

void TForm_EnviaCob::btnApagarSelClick()
{
    const int linha = envio->grdTitulos->currentRow();
    // currentRow() is -1 when no cell is current; the upper check keeps the index within
    // m_titulos.
    if (!m_convenio || linha < 0 || linha >= m_titulos.size()) return;
    if (!ui::confirm(te8("Apagar o item selecionando"))) return;
    // Deletes by the title's id and reloads, so the rows below move up in both the list and the
    // grid.
    ApagaTituloCobranca(core::database(), m_titulos[linha].id);
    AtualEnvio();
}

void TForm_EnviaCob::btnApagarTodosClick()
{
    if (!m_convenio) return;
    if (!ui::confirm(te8("Apagar TODOS os Itens"))) return;
    ApagaTitulosCobranca(core::database(), m_convenio->numero);
    AtualEnvio();
}

void TForm_EnviaCob::btnImprimeClick()
{
    if (!m_convenio) return;
    // The report prints m_titulos, so it is read again first.
    AtualEnvio();
    QHash<QString, QString> nomes;
    QStringList clientes;
    for (const TituloCobranca& t : m_titulos) clientes << t.cliente;
    // Iterating the hash yields its values, the payers; they are reindexed here as code to name
    // for the report.
    for (const PagadorCobranca& p : PagadoresCobranca(core::database(), clientes)) nomes.insert(p.codigo, p.razao);
    auto rel = RelatorioEnvioCobranca(*m_convenio, m_titulos, nomes);
    ui_common::ExibeRelatorio(*rel, rel->title());
}

// Checks, writes the remittance file, settles the bordero and finally offers to mark the titles as
// charged. A refusal or an error at any step returns before the later ones; declining the bordero
// does not.
void TForm_EnviaCob::btnGeraCnabClick()
{
    if (!m_convenio) return;
    db::Database& db = core::database();
    const PainelOperacaoEnvioCob* o = operacao;
    VerificacaoGeracaoCobranca v{o->edtCarteira->text(), o->edtSequencial->text(), o->edtPath->text(), o->edtRazao->text(),
                                 busca->chkAgrupar->isChecked()};
    // Checked before anything is asked or written; a returned text is the reason for refusal.
    if (const std::optional<QString> recusa = RecusaGeracaoCobranca(db, m_convenio->numero, v)) {
        ui::error(*recusa);
        return;
    }
    if (!ui::confirm(te8("Deseja gerar o Arquivo CNAB?"))) return;
    EnvioCobranca e;
    e.carteira = o->edtCarteira->text().trimmed();
    e.instrucao1 = o->edtInstrucao1->text();
    e.instrucao2 = o->edtInstrucao2->text();
    e.mensagem = o->edtMensagem->text();
    e.convenio = o->edtConvenio->text().trimmed();
    e.ocorrencia = o->edtOcorrencia->text().trimmed();
    e.especie = o->cbxEspecie->currentText();
    // A blank or unreadable fine becomes a zero amount.
    e.multa = Currency::parseBr(o->edtMulta->text().trimmed()).value_or(Currency());
    e.emissaoPapeleta = o->cbxEmissao->currentText();
    e.sequencialArquivo = o->edtSequencial->text().trimmed();
    e.razaoSocial = o->edtRazao->text();
    e.cnpj = o->edtCNPJ->text();
    // Only 0 to 2 are converted to the enumeration; a combo with nothing chosen (-1) counts as 0.
    e.padrao = PadraoEnvioCobranca(std::clamp(o->cbxPadrao->currentIndex(), 0, 2));
    // The agreement as it is now (its counters), with the type of
    // collection remembered when it was locked.
    ConvenioCobranca c = LeConvenioCobranca(db, m_convenio->codigo).value_or(*m_convenio);
    c.tipoCob = m_tipoCob;
    const auto g = GravaRemessaCobrancaConvenio(db, c, e, o->edtPath->text().trimmed(), m_relogio);
    if (!g.ok()) {
        ui::error(te8("Houve um erro ao inicializar o arquivo de saída.") + QChar(13) + g.erro());
        return;
    }
    ui::information(te8("Geração do Arquivo Terminada."));
    const QString usuario = core::session().userCode;
    if (!ui::confirm(PerguntaBorderoCobranca(c.bordero))) {
        // Going on without a bordero is a valid choice, but it leaves an audit entry with the sum
        // of the titles.
        core::GravaSeg(te8("TEnvio"), te8("geraCNAB"), c.numero, {}, te8("Sem Bordero"), SomaTitulosCobranca(db, c.numero));
    } else {
        const auto b = TomaBorderoCobranca(db, c.codigo, FormaBordero::Arquivo, usuario);
        if (!b.ok()) {
            ui::error(b.erro());
            // Without the number the titles are not offered for marking, though the file has
            // already been written.
            return;
        }
        // Read again because c was loaded before the number was taken.
        if (const auto novo = LeConvenioCobranca(db, c.codigo)) operacao->edtBordero->setText(QString::number(novo->bordero));
        AtualEnvio();
    }
    if (ui::confirm(te8("*** ATENÇÃO ***, esta operação é IRREVERSÍVEL. Deseja marcar todas as Duplicatas como cobradas ?")))
        confirma(te8("IMEDIAT"));
}

// Marks the titles of the work table as charged. It dereferences m_convenio unchecked, so callers
// must make sure an agreement is locked. marca tells the two routes apart: "IMEDIAT" straight
// after the file, "Depois" from the confirmation button.
void TForm_EnviaCob::confirma(const QString& marca)
{
    PedidoConfirmacaoCobranca p;
    p.convenio = *m_convenio;
    p.marca = marca;
    p.carteira = operacao->edtCarteira->text();
    p.instrucao1 = operacao->edtInstrucao1->text();
    p.instrucao2 = operacao->edtInstrucao2->text();
    p.agrupa = busca->chkAgrupar->isChecked();
    p.usuario = core::session().userCode;
    // The clock is read once, so the whole confirmation carries a single moment.
    p.agora = m_relogio.now();
    db::Database& db = core::database();
    p.feriados = core::Feriados::carrega(db);
    p.formatoData = core::LeFormatoData();
    const auto r = ConfirmaCnab(db, p);
    // Reloads before any message, on success and on failure alike, so the grid behind the dialog
    // shows what the table now holds.
    AtualEnvio();
    // Two kinds of failure: the operation itself fails and brings its own text, or it completes
    // but reports an error, which gets the general message.
    if (!r.ok()) ui::error(r.erro());
    else if (r->erro()) ui::error(MensagemErroConfirmacao());
}

// Confirms the titles without generating a file here, first taking a bordero number if some title
// lacks one.
void TForm_EnviaCob::btnConfirmaEnvioClick()
{
    if (!m_convenio) return;
    AtualEnvio();
    db::Database& db = core::database();
    // An empty work table takes no number.
    if (m_titulos.isEmpty()) {
        ui::error(MensagemSemRegistrosConfirmacao());
        return;
    }
    if (!ui::confirm(te8("Esta operação marcará todas as Duplicatas acima como cobradas Irreversivelmente. Deseja Continuar?")))
        return;
    // One title without a bordero is enough, and blanks count as none. Of three titles with "12",
    // "12" and "  ", the third causes a single number to be taken; if all three have one, none is
    // taken.
    const bool semBordero = std::any_of(m_titulos.cbegin(), m_titulos.cend(),
                                        [](const TituloCobranca& t) { return t.bordero.trimmed().isEmpty(); });
    if (semBordero) {
        const auto b = TomaBorderoCobranca(db, m_convenio->codigo, FormaBordero::Envio, core::session().userCode);
        if (!b.ok()) {
            ui::error(b.erro());
            // Stops before confirming, so no title is marked when the number could not be taken.
            return;
        }
        if (const auto novo = LeConvenioCobranca(db, m_convenio->codigo))
            operacao->edtBordero->setText(QString::number(novo->bordero));
    }
    confirma(te8("Depois"));
}

} // namespace lavrix::bankslips
