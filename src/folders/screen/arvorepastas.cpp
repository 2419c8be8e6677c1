/*
 * Draws the folder tree and decides which columns a profile sees. Filling starts in liga, which
 * builds the columns from a fixed table, binds the record set and installs the painter;
 * aplicaPerfil then shows, hides and moves those columns, so it has to run after liga. While
 * painting, each cell is traced back to its record, the record's status fields go into a small
 * node structure, and PintaNoPasta turns node and rules into colours. That function reads no
 * widget or record set, so the colour rules can be exercised without a screen.
 */
#include "folders/screen/arvorepastas.h"

#include "folders/rules/diferencaspasta.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/gridlayout.h"

#include <QHeaderView>
#include <QPainter>
#include <QTreeView>

namespace lavrix::folders {

namespace {

// One selectable highlight: forte fills active strategic rows, clara fills inactive ones while the
// strategic rule is on.
struct CorEstrategica {
    const char* nome;
    QColor forte;
    QColor clara;
};

// The name is a lookup key and is never parsed, so its notation need not match the colours beside
// it. The last key lists its bytes as blue, green, red: 7C, 9C, 83 is QColor(131, 156, 124),
// whereas the # keys run red, green, blue.
const CorEstrategica kCoresEstrategicas[] = {
    {"#800080", QColor(128, 0, 128), QColor(200, 145, 255)}, {"#808000", QColor(128, 128, 0), QColor(187, 177, 4)},
    {"#008080", QColor(0, 128, 128), QColor(0, 196, 196)},   {"#008000", QColor(0, 128, 0), QColor(0, 179, 0)},
    {"$7C9C83", QColor(131, 156, 124), QColor(131, 156, 124)},
};

// Exact, case-sensitive match. An unknown or empty name gives nullptr, which both public lookups
// turn into black.
const CorEstrategica* corEstrategica(const QString& nome)
{
    for (const CorEstrategica& c : kCoresEstrategicas)
        if (nome == QLatin1String(c.nome)) return &c;
    return nullptr;
}

const QColor kPrata(192, 192, 192);
const QColor kAzul(0, 0, 255);

// Columns of the tree: caption (empty: the field's own caption), field, type,
// width, whether it starts hidden and the caption of a field without one.
struct ColunaArvore {
    const char* titulo;
    // Also the key by which IndiceColunaArvore finds the column later, so renaming it here means
    // renaming it in aplicaPerfil too.
    const char* campo;
    ui_common::ValueType tipo;
    int largura;
    bool oculta;
    const char* semLegenda = nullptr; // when the field has no caption of its own
};
using VT = ui_common::ValueType;
// Table order is the order in which liga adds the columns, before a profile moves any of them.
const ColunaArvore kColunas[] = {
    {"Código Pasta", "Codigo_Comp", VT::Text, 110, false},
    {"", "Status", VT::Text, 70, false, "Status"},
    {"", "Descricao", VT::Text, 200, false, "Descrição"},
    {"Cliente", "Cliente_Calc", VT::Text, 160, false},
    {"Outra Parte", "OutraParte_Calc", VT::Memo, 160, false},
    {"", "NumPrc_ATu", VT::Text, 150, false, "Número do Processo"},
    {"Status Processo", "StatusPrc", VT::Text, 90, true},
    {"", "Documento", VT::Text, 120, true, "Documento"},
    {"Conta Identificadora", "DescPRConta", VT::Text, 120, false},
    {"Workflow data limite", "PA_Work_datalimite", VT::DateTime, 110, false},
    {"WorkFlow", "PA_Workflowstatus_Ext", VT::Text, 110, false},
    {"Sub Status Workflow", "PA_WSub_Descricao", VT::Text, 110, false},
    {"", "emprestada", VT::Boolean, 70, false, "Emprestada"},
    {"Responsável", "NomeADV", VT::Text, 120, true},
    {"Prioridade", "Rito", VT::Text, 80, true},
    {"", "PrcDigital", VT::Boolean, 70, false, "Processo Digital"},
    {"Tipo de Projeto", "TipoP_ext", VT::Text, 120, true},
    {"Processo Estratégico", "PrcEstrategico", VT::Boolean, 110, false},
    {"", "Tribunal", VT::Text, 80, true, "Cód. Tribunal"},
    {"", "Tribunal_ext", VT::Text, 120, true, "Tribunal"},
    {"", "NomeAdvogadoSocio", VT::Text, 120, true, "Sócio"},
    {"", "ValorInestimavel", VT::Boolean, 90, true, "Valor Inestimável"},
};

// Brings the ways a boolean may arrive down to "1" or "0", the two texts PintaNoPasta compares
// with. A bool true and the number -1 both give "1"; text that is neither boolean nor number, such
// as "S", comes back trimmed but otherwise unchanged.
QString textoBooleano(const QVariant& v)
{
    // Null stays empty rather than becoming "0", so neither the strategic rule nor the plain white
    // rule applies to it.
    if (v.isNull() || !v.isValid()) return {};
    const QString t = v.toString().trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return QStringLiteral("1");
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return QStringLiteral("0");
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? QString::number(n != 0 ? 1 : 0) : t;
}

// Gathers what PintaNoPasta needs for one cell. The record set is held as a plain pointer and read
// on every paint, so it must outlive the painting.
class PintorArvore : public ui_common::GridCellPainter {
public:
    PintorArvore(ArvorePastas* arvore, db::RecordSet* pastas)
        : GridCellPainter(arvore), m_arvore(arvore), m_pastas(pastas)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const int linha = m_arvore->linhaRegistro(index);
        NoArvorePasta no;
        // A node without a record keeps an empty status and is coloured by focus, selection and
        // profile alone.
        if (linha >= 0 && m_pastas && linha < m_pastas->recordCount()) {
            no.status = m_pastas->valueAt(linha, QStringLiteral("Status")).toString();
            no.statusPrc = m_pastas->valueAt(linha, QStringLiteral("StatusPrc")).toString();
            // Without this field estrategico stays empty, which is not the same as "0": steps 1
            // and 3 are then both passed over.
            if (m_pastas->findField(QStringLiteral("PrcEstrategico")))
                no.estrategico = textoBooleano(m_pastas->valueAt(linha, QStringLiteral("PrcEstrategico")));
        }
        const QModelIndex atual = m_arvore->currentIndex();
        // The column is left out of the comparison so that the whole row takes the focus colours.
        // The parent is needed because row numbers restart under each parent.
        no.focado = atual.isValid() && atual.row() == index.row() && atual.parent() == index.parent();
        no.selecionado = option.state & QStyle::State_Selected;
        const CoresNoPasta c = PintaNoPasta(m_arvore->regras(), no);
        ui_common::PintaItem(painter, opt, c.fundo, c.texto, c.negrito);
    }

private:
    ArvorePastas* m_arvore;
    db::RecordSet* m_pastas;
};

} // namespace

QColor BuscaCorProcessoEstrategico(const QString& nome)
{
    const CorEstrategica* c = corEstrategica(nome);
    return c ? c->forte : QColor(Qt::black);
}

QColor BuscaCorClaraPrcEstrategico(const QString& nome)
{
    const CorEstrategica* c = corEstrategica(nome);
    return c ? c->clara : QColor(Qt::black);
}

// The steps run in order and later ones overwrite earlier ones, so moving a step changes the
// result. An active strategic row that has the focus first gets the strong colour in step 1, then
// blue with white text in step 2.
CoresNoPasta PintaNoPasta(const RegrasCorArvore& r, const NoArvorePasta& no)
{
    CoresNoPasta c;
    const bool inativa = no.status == QLatin1String("Inativa");
    // 1.
    if (r.estrategico && no.estrategico == QLatin1String("1") && !inativa) {
        c.fundo = BuscaCorProcessoEstrategico(r.corNome);
        c.texto = Qt::white;
    }
    // 2.
    if (no.focado) {
        c.fundo = kAzul;
        c.texto = Qt::white;
    }
    // 3.
    if (!no.focado && no.estrategico == QLatin1String("0") && !r.estrategico) {
        c.fundo = Qt::white;
        c.texto = Qt::black;
    }
    // 4.
    c.negrito = false;
    // 5. A selected row keeps readable text; the status colours are skipped.
    bool pulaStatus = false;
    // Profiles with this difference skip the block, so their selected rows still get the status
    // colours of step 6.
    if (!TemDiferenca(r.perfil, DiferencaPasta::ArvoreSelecaoComCoresStatus) && no.selecionado) {
        if (!no.focado) {
            c.texto = Qt::black;
            pulaStatus = true;
        } else if (!inativa) {
            // A focused inactive row is deliberately not caught here: it goes on to step 6 and
            // ends up black on silver.
            c.texto = Qt::white;
            pulaStatus = true;
        }
    }
    // 6.
    if (!pulaStatus && inativa) {
        // Silver on white is the usual look of an inactive row, swapped to black on silver under
        // the focus. The light strategic colour needs the rule on, inativaVermelho off and no
        // focus.
        if (!r.estrategico || r.inativaVermelho || no.focado) {
            c.fundo = no.focado ? kPrata : QColor(Qt::white);
            c.texto = no.focado ? QColor(Qt::black) : kPrata;
        } else {
            c.fundo = BuscaCorClaraPrcEstrategico(r.corNome);
            c.texto = Qt::white;
        }
    }
    // 7.
    if (TemDiferenca(r.perfil, DiferencaPasta::ArvoreCoresProcesso)) {
        // Ignores pulaStatus, so this text colour also replaces the one chosen for selected rows.
        // The background stays as it was. Encerrado is tested first, so a closed process in an
        // inactive folder is red, not green.
        c.texto = no.focado ? QColor(Qt::white) : QColor(Qt::black);
        if (no.statusPrc == QLatin1String("Encerrado")) {
            c.texto = QColor(255, 0, 0);
            c.negrito = true;
        } else if (inativa && TemDiferenca(r.perfil, DiferencaPasta::ArvoreInativaVerde)) {
            c.texto = QColor(0, 128, 0);
            c.negrito = true;
        }
    }
    // 8.
    if (no.status == QLatin1String("Devolvida Cli.") && TemDiferenca(r.perfil, DiferencaPasta::ArvoreDevolvidaPrata))
        c.texto = kPrata;
    // The returned silver text of step 8 wins over every earlier text colour, while bold from step
    // 7 is kept.
    return c;
}

ArvorePastas::ArvorePastas(QWidget* parent) : Grid(parent, Kind::TreeList)
{
    setObjectName(QStringLiteral("cxDBTreePastas"));
    connect(this, &Grid::layoutChangedByUser, this, [this] { m_alterado = true; });
    connect(view(), &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        // Looked up at each double click instead of being remembered, because the columns do not
        // exist yet when the constructor runs.
        const int coluna = IndiceColunaArvore(QStringLiteral("Documento"));
        if (coluna < 0 || index.column() != coluna) return;
        const int linha = linhaRegistro(index);
        // Nodes with no record behind them send no signal.
        if (linha >= 0) emit documentoPedido(linha);
    });
}

void ArvorePastas::liga(db::RecordSet* pastas)
{
    m_pastas = pastas;
    for (const ColunaArvore& c : kColunas) {
        const QString campo = QString::fromLatin1(c.campo);
        QString titulo = QString::fromUtf8(c.titulo);
        if (titulo.isEmpty()) {
            const db::Field* f = pastas->findField(campo);
            // A display label equal to the field name counts as no caption. For Descricao, a label
            // "Descricao" gives way to "Descrição", while a label "Assunto" would be kept.
            titulo = f && f->displayLabel() != campo ? f->displayLabel() : QString::fromUtf8(c.semLegenda);
        }
        ui_common::AdicionaColunaTreeList(this, campo, c.tipo, titulo, c.largura, QStringLiteral("E"), 0);
        const int i = columnByField(campo);
        if (i >= 0 && c.oculta) setColumnVisible(i, false);
    }
    ui_common::ConfiguraTreeList(this);
    // linhaRegistro depends on this model to get from a tree node to its record.
    m_modelo = ui_common::bindTreeList(this, pastas, QStringLiteral("Codigo_Comp"), QStringLiteral("CodigoM"));
    view()->setItemDelegate(new PintorArvore(this, pastas));
}

// Starts from whatever layout the tree has now and does not restore the table's defaults first, so
// columns shown for one profile stay shown when another is applied.
void ArvorePastas::aplicaPerfil(const QString& perfil)
{
    const auto tem = [&perfil](DiferencaPasta d) { return TemDiferenca(perfil, d); };
    const auto visivel = [this](const char* campo, bool on) {
        const int i = IndiceColunaArvore(QString::fromLatin1(campo));
        if (i >= 0) setColumnVisible(i, on);
    };
    const auto posiciona = [this](const char* campo, int posicao) {
        const int i = IndiceColunaArvore(QString::fromLatin1(campo));
        if (i >= 0) moveColumn(i, posicao);
    };
    visivel("TipoP_ext", true);
    // The project type where the description stands (named "Tipo Ação" by some).
    const int tipoNaDescricao = ValorDiferenca(perfil, DiferencaPasta::ArvoreTipoNoLugarDaDescricao);
    // 0 leaves both columns alone, 1 puts the project type in the description's place, 2 also
    // changes its caption.
    if (tipoNaDescricao > 0) {
        const int descricao = IndiceColunaArvore(QStringLiteral("Descricao"));
        const int tipo = IndiceColunaArvore(QStringLiteral("TipoP_ext"));
        if (descricao >= 0 && tipo >= 0) {
            // The description's position is read at the moment of the move, since it is a display
            // position and not the column index.
            moveColumn(tipo, position(descricao));
            setColumnVisible(descricao, false);
            if (tipoNaDescricao == 2)
                updateColumn(tipo, [](ui_common::GridColumn& c) { c.caption = QStringLiteral("Tipo Ação"); });
        }
    }
    const bool conta = tem(DiferencaPasta::ArvoreContaIdent);
    visivel("DescPRConta", conta);
    if (conta) posiciona("DescPRConta", 3);
    if (tem(DiferencaPasta::ArvoreResponsavelERito)) {
        visivel("NomeADV", true);
        visivel("Rito", true);
    }
    if (tem(DiferencaPasta::ArvoreOrdemWorkflow)) {
        // After the folder code: client, project type, description, responsible,
        // priority, workflow due date, workflow, sub-status, process number,
        // other party, lent.
        const char* const ordem[] = {"Cliente_Calc",      "TipoP_ext",          "Descricao",
                                     "NomeADV",           "Rito",               "PA_Work_datalimite",
                                     "PA_Workflowstatus_Ext", "PA_WSub_Descricao", "NumPrc_ATu",
                                     "OutraParte_Calc",   "emprestada"};
        // Runs last because it overrides the positions set above. With the folder code at 0, the
        // client goes to 1 and the lent column to 11; filling from left to right keeps the columns
        // already placed where they are.
        int posicao = position(IndiceColunaArvore(QStringLiteral("Codigo_Comp"))) + 1;
        for (const char* campo : ordem) posiciona(campo, posicao++);
    }
}

// Returns the column index, not its display position, ignoring case; -1 when no column has the
// field. Callers test for -1 before using it.
int ArvorePastas::IndiceColunaArvore(const QString& campo) const
{
    for (int i = 0; i < columnCount(); ++i)
        if (column(i).field.compare(campo, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The view's index is first translated to the source model, then to a record row. Gives -1 when
// the bound model is not a CodeTreeModel.
int ArvorePastas::linhaRegistro(const QModelIndex& index) const
{
    auto* modelo = qobject_cast<ui_common::CodeTreeModel*>(m_modelo);
    if (!modelo) return -1;
    return modelo->recordRow(gridModel()->sourceIndex(index));
}

} // namespace lavrix::folders
