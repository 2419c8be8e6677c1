/*
 * Shows a folder's highlighted movements on sub-tabs whose grids and memos are all bound to one
 * read-only record set. The constructor declares the fields, has monta build the page when the
 * screen has one, and registers carrega as the loader of the tab. carrega writes the SQL for the
 * active sub-tab's kind and reopens the set, and switching sub-tabs runs it again for the folder
 * kept in m_pasta. The list therefore holds the rows of one kind at a time, and fecha empties it
 * and forgets the folder.
 */
#include "folders/movements/abamovdestaque.h"

#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "folders/movements/correcaomovimento.h"
#include "folders/record/contextopasta.h"
#include "platform/dataset/fieldlink.h"
#include "platform/money/currency.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/cellpainter.h"
#include "platform/text/texthelpers.h"

#include <QDateTime>
#include <QHash>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

// One sub-tab: its caption, the kind compared as written with TIPOMOV in the query, and the object
// name of its page. Rewording a caption is harmless to the query; changing tipo, even by an
// accent, changes which movements are found.
struct SubAba {
    const char* legenda;
    const char* tipo;
    const char* nome;
};
// The order carries meaning. Positions 0 and 1 are the kinds without money and those from 2 on
// have it, a limit tested in both TipoMovComSaldo and monta, and carrega finds the kind by the
// tab's index.
const SubAba kSubAbas[] = {
    {"Movimentações de publicações", "Publicação", "tsMovPublicacoes"},
    {"Movimentações de decisões", "Decisao", "tsMovDecisoes"},
    {"Movimentação financeira", "Financeiro", "tsMovFinanceira"},
    {"Movimentações de depósitos", "Depósito", "tsMovDepositos"},
    {"Movimentações de garantias", "Garantia", "tsMovGarantias"},
    {"Movimentações de penhoras", "Penhora", "tsMovPenhoras"},
};

// Red text for a value below 0 (the cell then painted by the style);
// otherwise the grid's own painting.
class NegativoVermelho : public ui_common::GridCellPainter {
public:
    explicit NegativoVermelho(ui_common::Grid* grid) : GridCellPainter(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The edit role is read so that the sign is judged on the value and not on the masked
        // text. Null and 0 take the grid's own painting; -0.01 is drawn in red.
        const QVariant v = index.data(Qt::EditRole);
        if (v.isNull() || Currency::fromVariant(v).toDouble() >= 0) {
            GridCellPainter::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt(option);
        opt.palette.setColor(QPalette::Text, Qt::red);
        opt.palette.setColor(QPalette::HighlightedText, Qt::red);
        // Skips GridCellPainter::paint on purpose of the red text and goes straight to the Qt
        // delegate, which calls initStyleOption below on its own copy of the option.
        QStyledItemDelegate::paint(painter, opt, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        // The base runs first because it may set the palette again from the model's data; red
        // applied before it could be lost.
        GridCellPainter::initStyleOption(o, i);
        const QVariant v = i.data(Qt::EditRole);
        if (!v.isNull() && Currency::fromVariant(v).toDouble() < 0) o->palette.setColor(QPalette::Text, Qt::red);
    }
};

} // namespace

const QStringList& TiposMovDestaque()
{
    // Built once from the table on first use, so the kinds and the sub-tabs cannot fall out of
    // order.
    static const QStringList tipos = [] {
        QStringList t;
        for (const SubAba& a : kSubAbas) t << s(a.tipo);
        return t;
    }();
    return tipos;
}

// "Decisao" is at 1 and gives false, "Financeiro" at 2 gives true. An empty or unknown kind is at
// -1 and also gives false.
bool TipoMovComSaldo(const QString& tipo) { return TiposMovDestaque().indexOf(tipo) >= 2; }

AbaMovDestaque::AbaMovDestaque(ContextoPasta& tela, QWidget* parent) : QObject(parent), m_tela(tela)
{
    m_lista = new db::RecordSet(core::database(), QString(), this);
    m_lista->setObjectName(s("qryMovDestaque"));
    m_lista->setReadOnly(true);
    // The names follow the SELECT in carrega, where NomeAdvogado, DescricaoMov, ValorCred,
    // ValorDeb and Saldo are aliases; renaming one means changing it in both places and in monta's
    // columns.
    m_lista->addField(s("Ident"), db::ColumnType::Integer).setDisplayLabel(s("Num"));
    m_lista->addField(s("Data"), db::ColumnType::DateTime).setDisplayLabel(s("Data"));
    m_lista->addField(s("NomeAdvogado"), db::ColumnType::Text, 30).setDisplayLabel(s("Advogado"));
    m_lista->addField(s("DescricaoMov"), db::ColumnType::Text, 30).setDisplayLabel(s("Movimentação"));
    m_lista->addField(s("Valor"), db::ColumnType::Numeric).setDisplayLabel(s("Valor"));
    m_lista->addField(s("moeda_correcao"), db::ColumnType::Text).setDisplayLabel(s("Índice"));
    m_lista->addField(s("Valor_SaldoConta"), db::ColumnType::Numeric).setDisplayLabel(s("Saldo da Conta"));
    m_lista->addField(s("ValorCred"), db::ColumnType::Numeric).setDisplayLabel(s("Valor Crédito (+)"));
    m_lista->addField(s("ValorDeb"), db::ColumnType::Numeric).setDisplayLabel(s("Valor Débito (-)"));
    m_lista->addField(s("Saldo"), db::ColumnType::Numeric).setDisplayLabel(s("Saldo"));
    // The corrected value up to the index's latest value (the folder's
    // closing date plays no part here); the end date of each index is read
    // once per load.
    auto fins = std::make_shared<QHash<QString, QDate>>();
    connect(m_lista, &db::RecordSet::rowsReset, this, [fins] { fins->clear(); });
    m_lista->addCalculatedField(s("ValorCorrigido"), db::ColumnType::Numeric, [this, fins](const db::RecordView& r) -> QVariant {
        FimCorrecaoMov fim;
        fim.correcaoAutomatica = core::datamGer().LeParametroLogico(s("CorrecaoAutomatica"));
        fim.hoje = QDate::currentDate();
        db::Database db = m_lista->database();
        return ValorCorrigidoMov(db, r.value(s("Valor")), r.value(s("Data")).toDate(),
                                 r.value(s("moeda_correcao")).toString(), fim, fins.get());
    }).setDisplayLabel(s("Valor Corrigido"));
    // Without a page monta does not run and m_abas stays null, which is why carrega tests it
    // before use.
    if (QWidget* pagina = tela.paginaAba(s("Mov.Destaque"))) monta(pagina);
    tela.registraRamoAba(s("Mov.Destaque"), [this](const QString& pasta) {
        carrega(pasta);
        return true;
    });
}

void AbaMovDestaque::monta(QWidget* pagina)
{
    auto* l = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!l) l = new QVBoxLayout(pagina);
    m_abas = new QTabWidget(pagina);
    m_abas->setObjectName(s("pgcMovDestaque"));
    l->addWidget(m_abas, 1);
    int i = 0;
    for (const SubAba& a : kSubAbas) {
        // From the third sub-tab on the kinds carry money, the same limit as in TipoMovComSaldo.
        const bool dinheiro = i >= 2;
        auto* p = new QWidget(m_abas);
        p->setObjectName(QString::fromLatin1(a.nome));
        auto* v = new QVBoxLayout(p);
        auto* divisor = new QSplitter(Qt::Vertical, p);
        auto* grade = new ui_common::Grid(divisor);
        grade->setObjectName(s("grdMovDestaque%1").arg(i + 1));
        QList<ui_common::ColunaGrid> colunas{{s("Ident"), dinheiro ? s("Número") : s("Num"), 60},
                                            {s("Data"), {}, 80},
                                            {s("NomeAdvogado"), s("Advogado"), 150},
                                            {s("DescricaoMov"), s("Movimentação"), 180},
                                            {s("Valor"), {}, 90},
                                            {s("moeda_correcao"), s("Índice"), 60},
                                            {s("ValorCorrigido"), s("Valor Corrigido"), 100},
                                            {s("Valor_SaldoConta"), s("Saldo da Conta"), 100}};
        if (dinheiro)
            colunas << ui_common::ColunaGrid{s("ValorCred"), {}, 100} << ui_common::ColunaGrid{s("ValorDeb"), {}, 100}
                    << ui_common::ColunaGrid{s("Saldo"), {}, 100};
        ui_common::bindGrid(grade, m_lista, colunas);
        // The columns are adjusted after bindGrid has created them, and are found by field name
        // because the money sub-tabs have three more than the others.
        for (int c = 0; c < grade->columnCount(); ++c) {
            const QString campo = grade->column(c).field;
            grade->updateColumn(c, [&](ui_common::GridColumn& col) {
                // On the money sub-tabs the next condition replaces this mask, so it stays in
                // force just on the first two.
                if (campo == QLatin1String("ValorCorrigido")) col.mask = s("#,##0.00");
                if (dinheiro && QStringList{s("Valor"), s("ValorCorrigido"), s("Valor_SaldoConta"), s("ValorCred"),
                                            s("ValorDeb")}
                                    .contains(campo)) {
                    col.footerSum = true;
                    col.mask = s("##,#####0.00");
                }
                // The credit, debit and balance columns are in the grid but start hidden.
                if (campo == QLatin1String("ValorCred") || campo == QLatin1String("ValorDeb") ||
                    campo == QLatin1String("Saldo"))
                    col.visible = false;
            });
            // The painter is set by column index, so it must follow the binding. ValorCred is left
            // out because the query never gives it a value below 0.
            if (dinheiro && QStringList{s("Valor"), s("ValorDeb"), s("Saldo")}.contains(campo))
                grade->view()->setItemDelegateForColumn(c, new NegativoVermelho(grade));
        }
        if (dinheiro) {
            grade->setFooterVisible(true);
            grade->setMultiSelect(true);
            grade->setGroupBoxVisible(false);
        }
        grade->rememberDesign();
        auto* memo = new QPlainTextEdit(divisor);
        memo->setObjectName(s("memMovDestaque%1").arg(i + 1));
        memo->setReadOnly(true);
        // Shows the text of the list's current movement. Descricao comes from the movement itself;
        // the code's own description is aliased DescricaoMov in the query so that the two do not
        // clash.
        db::bindMemo(memo, m_lista, s("Descricao"));
        divisor->addWidget(grade);
        divisor->addWidget(memo);
        divisor->setStretchFactor(0, 3);
        divisor->setStretchFactor(1, 1);
        v->addWidget(divisor, 1);
        // Appended in tab order, since carrega and grade() take a grid by its sub-tab's index.
        m_grades << grade;
        m_descricoes << memo;
        m_abas->addTab(p, s(a.legenda));
        ++i;
    }
    // The navigator: first, prior, next, last.
    auto* nav = new QHBoxLayout;
    const auto botao = [&](const char* nome, const char* texto, const char* dica, std::function<void()> f) {
        auto* b = new QPushButton(s(texto), pagina);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(s(dica));
        b->setFixedWidth(32);
        nav->addWidget(b);
        // Clicks do nothing while the list is closed, that is before the first load and after
        // fecha.
        ui::conecta(b, &QPushButton::clicked, this, [this, f] {
            if (m_lista->isActive()) f();
        });
    };
    botao("btnMovDestaquePrimeiro", "|<", "Primeiro", [this] { m_lista->first(); });
    botao("btnMovDestaqueAnterior", "<", "Anterior", [this] { m_lista->prior(); });
    botao("btnMovDestaqueProximo", ">", "Próximo", [this] { m_lista->next(); });
    botao("btnMovDestaqueUltimo", ">|", "Último", [this] { m_lista->last(); });
    nav->addStretch(1);
    // Position 0 puts the buttons above the tabs, although they are created after them.
    l->insertLayout(0, nav);
    // Connected after the tabs are added, because QTabWidget already emits currentChanged when it
    // receives its first tab. The test on m_pasta keeps a change of sub-tab from loading anything
    // while no folder is shown.
    connect(m_abas, &QTabWidget::currentChanged, this, [this] {
        ui::executa(this, [this] {
            if (!m_pasta.isEmpty()) carrega(m_pasta);
        });
    });
}

void AbaMovDestaque::carrega(const QString& pasta)
{
    m_pasta = pasta;
    const int aba = m_abas ? m_abas->currentIndex() : 0;
    // Without the tab widget the index is 0 and the first kind is listed. With no active tab it is
    // -1, the kind is empty and the query is not narrowed by kind.
    const QString tipo = aba >= 0 && aba < TiposMovDestaque().size() ? TiposMovDestaque().at(aba) : QString();
    const bool comSaldo = TipoMovComSaldo(tipo);
    // Valor 80 gives ValorCred 80 and ValorDeb 0; Valor -50 gives 0 and -50, the debit keeping its
    // sign. A null value gives 0 in both, as neither comparison holds.
    QString sql = s("SELECT Pm.*, Cm.TIPOMOV AS tipomov, Cm.Descricao AS DescricaoMov, ADV.Nome AS NomeAdvogado, "
                    "CASE WHEN Pm.Valor >= 0 THEN Pm.Valor ELSE 0 END AS ValorCred, "
                    "CASE WHEN Pm.Valor < 0 THEN Pm.Valor ELSE 0 END AS ValorDeb, ");
    // The running balance of the kind: the movements up to this one in date order.
    sql += comSaldo ? s("(SELECT COALESCE(SUM(P2.Valor), 0) FROM Rirod_ProcMov P2 JOIN Rirod_CodMov C2 ON C2.Codigo = P2.CodMov "
                        "WHERE P2.Codigo_Comp = Pm.Codigo_Comp AND C2.TIPOMOV = :tipo AND (P2.Data < Pm.Data OR "
                        "(P2.Data = Pm.Data AND P2.Ident <= Pm.Ident))) AS Saldo ")
                    : s("0 AS Saldo ");
    // A movement whose code is not in Rirod_CodMov drops out, while one without a matching lawyer
    // stays, with an empty name.
    sql += s("FROM Rirod_ProcMov Pm JOIN Rirod_CodMov Cm ON Cm.Codigo = Pm.CodMov "
             "LEFT JOIN Rirod_Advogado ADV ON ADV.Codigo = Pm.Advogado WHERE Pm.Codigo_Comp = :pasta");
    if (core::VerificaAcesso(s("V1"), false)) sql += s(" AND Pm.MCliente = 1");
    if (!tipo.isEmpty()) sql += s(" AND Cm.TIPOMOV = :tipo");
    sql += s(" ORDER BY Pm.Data DESC, Pm.Ident DESC");
    // The set is closed and its old parameters dropped before the new text goes in, as the SQL and
    // its parameters vary with the kind.
    m_lista->close();
    m_lista->clearParams();
    m_lista->setSql(sql);
    m_lista->setParam(s("pasta"), pasta);
    // Bound under the same condition that puts :tipo in the text. On the money sub-tabs the name
    // occurs twice, in the balance and in the filter, and this one value serves both.
    if (!tipo.isEmpty()) m_lista->setParam(s("tipo"), tipo);
    m_lista->open();
    // The footer sums are refreshed after the open, so that they cover the new rows, and just for
    // the grid on view.
    if (m_abas && aba >= 0 && aba < m_grades.size()) m_grades[aba]->refreshFooter();
}

void AbaMovDestaque::fecha()
{
    m_lista->close();
    // With the folder forgotten, a later change of sub-tab does not reopen the list.
    m_pasta.clear();
}

} // namespace lavrix::folders
