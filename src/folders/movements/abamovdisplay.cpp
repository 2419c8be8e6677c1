/*
 * Loads one folder's movements into a read-only record set and draws them in a grid with two rows
 * per movement, plus a wrap-around text search. The record set owns the current position; the grid
 * and the set follow each other through signals, with row numbers halved or doubled on the way.
 * The constructor registers carrega with the screen, so choosing a folder runs the query and the
 * model reset then rebuilds spans and heights. The search keeps its matches until the text, the
 * folder or the current movement changes, and m_movendo marks the moves it makes itself.
 */
#include "folders/movements/abamovdisplay.h"

#include "folders/rules/diferencaspasta.h"
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "folders/record/contextopasta.h"
#include "folders/search/montapesquisapastas.h"
#include "platform/db/sqltext.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/ui/handlerguard.h"
#include "platform/text/texthelpers.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

// Two rows per movement: its columns, then its description across them.
class ModeloPrevia : public QAbstractTableModel {
public:
    ModeloPrevia(db::RecordSet* rs, QObject* pai) : QAbstractTableModel(pai), m_rs(rs)
    {
        // Turns a reload of the record set into a model reset, which also fires the modelReset
        // handler in monta that rebuilds spans and row heights.
        connect(rs, &db::RecordSet::rowsReset, this, [this] {
            beginResetModel();
            endResetModel();
        });
    }
    // Three movements give six grid rows: 0, 2 and 4 hold the columns, 1, 3 and 5 the
    // descriptions.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 2 * m_rs->recordCount(); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid() || role != Qt::DisplayRole) {
            if (role == Qt::ForegroundRole && i.row() % 2 == 1) return QColor(Qt::darkBlue);
            return {};
        }
        const int linha = i.row() / 2;
        // Grid row 5 is record 2 with remainder 1, so its text goes in column 0, which monta spans
        // across the four columns; the other three cells stay empty.
        if (i.row() % 2 == 1) return i.column() == 0 ? m_rs->valueAt(linha, s("Descricao")).toString() : QVariant();
        static const char* const campos[] = {"Data", "NomeAdvogado", "DescricaoMov", "descricaoInstancia"};
        const QVariant v = m_rs->valueAt(linha, s(campos[i.column()]));
        if (i.column() == 0) return v.toDate().toString(s("dd/MM/yyyy"));
        return v;
    }
    QVariant headerData(int secao, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
        static const char* const titulos[] = {"Data", "Advogado", "Movimentação", "Instancia"};
        return secao >= 0 && secao < 4 ? s(titulos[secao]) : QVariant();
    }

private:
    db::RecordSet* m_rs;
};

// Each movement's preview row ends in a separator 3 pixels wide.
class SeparadorPrevia : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kLargura = 3;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.row() % 2 == 0) return QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem opt(option);
        // QRect::bottom() is inclusive. For a row from y 0 to 29 the text gets 0 to 26 and the
        // strip below starts at 29 - 3 + 1 = 27, covering 27 to 29.
        opt.rect.setBottom(opt.rect.bottom() - kLargura);
        QStyledItemDelegate::paint(painter, opt, index);
        const QRect linha(option.rect.left(), option.rect.bottom() - kLargura + 1, option.rect.width(), kLargura);
        painter->fillRect(linha, option.palette.color(QPalette::Mid));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize t = QStyledItemDelegate::sizeHint(option, index);
        // Adds back the height that paint takes for the strip; without it the last line of a
        // description would be cut.
        if (index.row() % 2 == 1) t.setHeight(t.height() + kLargura);
        return t;
    }
};

} // namespace

// The record set must exist before monta, which hands it to the grid model. When the screen has no
// such page, monta is skipped and the grid and search field stay null, yet carrega still works.
AbaMovDisplay::AbaMovDisplay(ContextoPasta& tela, QWidget* parent) : QObject(parent), m_tela(tela)
{
    m_lista = new db::RecordSet(core::database(), QString(), this);
    m_lista->setObjectName(s("qryMovDisplay"));
    m_lista->setReadOnly(true);
    if (QWidget* pagina = tela.paginaAba(s("Movimentação (Display)"))) monta(pagina);
    tela.registraRamoAba(s("Movimentação (Display)"), [this](const QString& pasta) {
        carrega(pasta);
        return true;
    });
    // Any change of the current movement makes the search start again.
    connect(m_lista, &db::RecordSet::currentChanged, this, [this] {
        // A move made by procura keeps the matches; one made by the user drops them, so the next
        // search starts from the new row.
        if (!m_movendo) m_pesquisaValida = false;
    });
}

void AbaMovDisplay::monta(QWidget* pagina)
{
    auto* l = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!l) l = new QVBoxLayout(pagina);
    m_barra = new QWidget(pagina);
    m_barra->setObjectName(s("pnlPesquisaDisplay"));
    auto* h = new QHBoxLayout(m_barra);
    h->setContentsMargins(0, 0, 0, 0);
    auto* rotulo = new QLabel(s("Pesquisa:"), m_barra);
    edtPesquisa = new QLineEdit(m_barra);
    edtPesquisa->setObjectName(s("edtPesquisaDisplay"));
    rotulo->setBuddy(edtPesquisa);
    auto* proximo = new QPushButton(s("Próximo"), m_barra);
    proximo->setObjectName(s("btnProximoDisplay"));
    auto* anterior = new QPushButton(s("Anterior"), m_barra);
    anterior->setObjectName(s("btnAnteriorDisplay"));
    h->addWidget(rotulo);
    h->addWidget(edtPesquisa, 1);
    h->addWidget(proximo);
    h->addWidget(anterior);
    l->addWidget(m_barra);
    // Shown only in the installation that searches the descriptions.
    m_barra->setVisible(TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::MovDisplayPesquisaDescricao));
    // textEdited fires for typing and not for setText, so a text set from code does not drop the
    // matches.
    connect(edtPesquisa, &QLineEdit::textEdited, this, [this] { m_pesquisaValida = false; });
    ui::conecta(proximo, &QPushButton::clicked, this, [this] { Proximo(); });
    ui::conecta(anterior, &QPushButton::clicked, this, [this] { Anterior(); });

    m_grade = new QTableView(pagina);
    m_grade->setObjectName(s("grdMovDisplay"));
    m_grade->setModel(new ModeloPrevia(m_lista, m_grade));
    m_grade->setItemDelegate(new SeparadorPrevia(m_grade));
    m_grade->verticalHeader()->hide();
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setWordWrap(true);
    m_grade->setStyleSheet(s("QTableView { gridline-color: #c0c0c0; }"));
    m_grade->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(m_grade, 1);
    auto* modelo = m_grade->model();
    connect(modelo, &QAbstractItemModel::modelReset, m_grade, [this] {
        // Spans belong to the view and not to the model, so they are set again after a reset.
        // Columns are sized before rows because the wrapped height of a description depends on the
        // width it gets.
        m_grade->clearSpans();
        for (int r = 1; r < m_grade->model()->rowCount(); r += 2) m_grade->setSpan(r, 0, 1, 4);
        m_grade->resizeColumnsToContents();
        // Switching the stretch off and on makes the header widen the last column again after
        // resizeColumnsToContents has shrunk it.
        m_grade->horizontalHeader()->setStretchLastSection(false);
        m_grade->horizontalHeader()->setStretchLastSection(true);
        // Rows grow to fit their description.
        m_grade->resizeRowsToContents();
        // A reset clears the selection, so the record set's current movement is selected again.
        if (m_lista->row() >= 0) m_grade->selectRow(2 * m_lista->row());
    });
    // Connected after setModel, because setModel gives the view a new selection model and a
    // connection to the earlier one would be lost.
    connect(m_grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& atual) {
        if (!atual.isValid() || m_movendo) return;
        const int linha = atual.row() / 2;
        // Clicking between the two rows of one movement gives the same record number, so the
        // record set does not move and the search matches survive.
        if (linha != m_lista->row()) m_lista->setRow(linha);
    });
    connect(m_lista, &db::RecordSet::currentChanged, m_grade, [this] {
        const int r = m_lista->row();
        // The comparison is by movement: with the current cell on grid row 5 and the record set at
        // 2, the selection stays on the description that was clicked.
        if (r >= 0 && m_grade->currentIndex().row() / 2 != r) m_grade->selectRow(2 * r);
    });
    connect(m_grade, &QTableView::doubleClicked, this, [this] { ui::executa(this, [this] { mostraNaMovimentacao(); }); });
}

void AbaMovDisplay::carrega(const QString& pasta)
{
    m_pasta = pasta;
    // The left joins keep a movement that has no lawyer, code or lawsuit; its joined columns come
    // back null.
    QString sql = s("SELECT Pm.Ident, Pm.Data, Pm.Descricao, Pm.MCliente, ADV.Nome AS NomeAdvogado, "
                    "Cm.Descricao AS DescricaoMov, I.Descicao AS descricaoInstancia FROM Rirod_ProcMov Pm "
                    "LEFT JOIN Rirod_Advogado ADV ON ADV.Codigo = Pm.Advogado "
                    "LEFT JOIN Rirod_CodMov Cm ON Cm.Codigo = Pm.CodMov "
                    "LEFT JOIN Rirod_Distribuicao D ON D.D_Codigo = Pm.M_Distribuicao "
                    "LEFT JOIN Rirod_Instancia I ON I.Codigo = D.D_Codigo_Inst WHERE Pm.Codigo_Comp = :pasta");
    // A user holding "V" reads only the movements shown to the client.
    if (core::VerificaAcesso(s("V1"), false)) sql += s(" AND Pm.MCliente = 1");
    // Ident settles the order of movements with the same date. procura sorts its matches the same
    // way, and its search for the nearest match relies on both orders being equal.
    sql += s(" ORDER BY Pm.Data DESC, Pm.Ident DESC");
    m_lista->close();
    m_lista->setSql(sql);
    m_lista->setParam(s("pasta"), pasta);
    m_lista->open();
    // The saved matches belong to the list that was just replaced.
    m_pesquisaValida = false;
}

void AbaMovDisplay::Proximo() { procura(1); }
void AbaMovDisplay::Anterior() { procura(-1); }

// passo is 1 for the next match and -1 for the previous one. The query runs when the matches are
// out of date; otherwise the call just steps m_posicao through m_achados.
void AbaMovDisplay::procura(int passo)
{
    if (!m_lista->isActive() || m_lista->isEmpty() || !edtPesquisa) return;
    const QString texto = edtPesquisa->text();
    if (texto.isEmpty()) return;
    if (!m_pesquisaValida) {
        // The matching movements in the list's order; the text is a bound value.
        m_achados.clear();
        // Folder, client condition and sort order repeat those of carrega, so that the matches are
        // rows of the list on screen.
        QString sql = s("SELECT Ident FROM Rirod_ProcMov WHERE Codigo_Comp = :pasta AND fold(Descricao) LIKE :texto ESCAPE '\\'");
        if (core::VerificaAcesso(s("V1"), false)) sql += s(" AND MCliente = 1");
        sql += s(" ORDER BY Data DESC, Ident DESC");
        db::Database db = m_lista->database();
        // The typed text is escaped before the outer % signs are added, so those two remain
        // wildcards. The whole pattern is folded, as the column is in the query.
        db::Query q = db.select(sql, {{s("pasta"), m_pasta}, {s("texto"), db::fold(QLatin1Char('%') + db::escapeLike(texto) + QLatin1Char('%'))}});
        while (q.next()) m_achados << q.value(0).toInt();
        // The first match after (or before) the current row.
        m_posicao = -1;
        const int atual = m_lista->row();
        // Leaves m_posicao one step short of the target, because passo is added below. With
        // matches at rows 2, 5 and 9 and the current row 5, forward stops at index 1 and then
        // steps to 2 (row 9); backward finds index 0, raises it to 1 and steps back to 0 (row 2).
        for (int i = 0; i < m_achados.size(); ++i) {
            const int linha = [&] {
                for (int r = 0; r < m_lista->recordCount(); ++r)
                    if (m_lista->valueAt(r, s("Ident")).toInt() == m_achados[i]) return r;
                return -1;
            }();
            if (passo > 0 && linha <= atual) m_posicao = i;
            if (passo < 0 && linha < atual) m_posicao = i;
        }
        if (passo < 0) ++m_posicao;
    }
    // Leaves before the matches are marked valid, so another click with the same text queries
    // again.
    if (m_achados.isEmpty()) return;
    // The remainder of a negative number is negative in C++, so the size is added before the
    // second one. With three matches, -1 becomes 2 and 3 becomes 0.
    m_posicao = ((m_posicao + passo) % int(m_achados.size()) + int(m_achados.size())) % int(m_achados.size());
    // While this is set, neither the currentChanged handler nor the grid's selection handler
    // treats the move as the user's.
    m_movendo = true;
    m_lista->locate(s("Ident"), m_achados[m_posicao]);
    m_movendo = false;
    if (m_grade) m_grade->selectRow(2 * m_lista->row());
    m_pesquisaValida = true;
}

void AbaMovDisplay::mostraNaMovimentacao()
{
    if (!m_lista->isActive() || m_lista->isEmpty()) return;
    const QVariant ident = m_lista->value(s("Ident"));
    // If the other list is closed the tab is still shown, with no movement located there.
    if (db::RecordSet* movimentos = m_tela.listaMovimentos(); movimentos && movimentos->isActive())
        movimentos->locate(s("Ident"), ident);
    m_tela.mostraAbaPrincipal(s("Movimentação"));
}

} // namespace lavrix::folders
