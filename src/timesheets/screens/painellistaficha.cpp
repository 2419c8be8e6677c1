/*
 * Shows search results in an editable grid and reports to its owner when a row starts to change
 * and when the current row moves. A typed or picked code goes through itemChanged, which announces
 * the edit once, refreshes the name beside the code and reports a changed client. Three fields
 * carry the state: m_carregando mutes the handlers while code fills cells, m_pediuEdicao tells
 * that the edit was already announced, and m_linhaEditada remembers which row it was for. The
 * owner reads the row back with le and can write corrected values with mostraLinha. The picker and
 * name functions are supplied from outside and may be unset.
 */
#include "timesheets/screens/painellistaficha.h"

#include "timesheets/screens/modelofichas.h"

#include "platform/ui/handlerguard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::timesheets {

namespace {

// The entry's number is stored under this role on the Cliente item of the row and on no other
// column. Replacing that item without setting the role would make the row read as number 0, a new
// one.
constexpr int kNumeroRole = Qt::UserRole + 1;

// Columns whose cell editor gets the "..." button. Conta and Pasta are among them although they
// have no name column beside them.
bool temSeletor(int coluna)
{
    switch (coluna) {
    case PainelListaFicha::Cliente:
    case PainelListaFicha::Conta:
    case PainelListaFicha::Tipo:
    case PainelListaFicha::Pasta:
    case PainelListaFicha::Setor:
    case PainelListaFicha::Unidade: return true;
    default: return false;
    }
}

// The name columns are derived from the codes by atualizaNome, so the user may not type in them.
// The constructor also uses this test to choose the column widths.
bool somenteLeitura(int coluna)
{
    return coluna == PainelListaFicha::NomeCliente || coluna == PainelListaFicha::DescricaoTipo
           || coluna == PainelListaFicha::DescricaoSetor || coluna == PainelListaFicha::DescricaoUnidade;
}

// "0130", "1:30" or "01:30" as "01:30".
QString horasDaLista(const QString& t)
{
    // The colon goes in before the last two digits when there are at least three characters: "130"
    // becomes "1:30" and "0130" becomes "01:30". Shorter text such as "45" reaches MinutosDe as
    // typed.
    QString s = t.trimmed();
    if (!s.contains(QLatin1Char(':')) && s.size() >= 3) s.insert(s.size() - 2, QLatin1Char(':'));
    return TextoHoras(MinutosDe(s));
}

// The code cells' editor: the text and the button of the column's picker.
class DelegadoListaFicha : public QStyledItemDelegate {
public:
    // The panel is also the Qt parent, so the delegate is deleted with it.
    explicit DelegadoListaFicha(PainelListaFicha* painel) : QStyledItemDelegate(painel), m_painel(painel) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!temSeletor(index.column())) return QStyledItemDelegate::createEditor(parent, option, index);
        auto* w = new QWidget(parent);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        auto* edit = new QLineEdit(w);
        edit->setObjectName(QStringLiteral("edtCelula"));
        auto* b = new QToolButton(w);
        b->setObjectName(QStringLiteral("btnSeletorCelula"));
        b->setText(QStringLiteral("..."));
        l->addWidget(edit);
        l->addWidget(b);
        // The view gives focus to the editor it was handed, which is the container; the proxy
        // passes it to the line edit so that typing lands there. The filled background on the next
        // line keeps the cell's own text from showing through.
        w->setFocusProxy(edit);
        w->setAutoFillBackground(true);
        const auto coluna = PainelListaFicha::Coluna(index.column());
        QPointer<PainelListaFicha> painel = m_painel;
        // The connection belongs to the container and ends when the editor is destroyed. The
        // picker receives the text now in the editor, which may not have reached the cell yet.
        ui::conecta(b, &QToolButton::clicked, w, [painel, coluna, edit] {
            if (painel) edit->setText(painel->escolheCodigo(coluna, edit->text().trimmed()));
        });
        return w;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The child's name tells the composite editor from the default one, so the same name has
        // to be used here, in createEditor and in setModelData.
        if (auto* e = editor->findChild<QLineEdit*>(QStringLiteral("edtCelula")))
            e->setText(index.data(Qt::EditRole).toString());
        else QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // Writing to the model raises itemChanged, and that is how a typed code reaches the
        // panel's edit handling.
        if (auto* e = editor->findChild<QLineEdit*>(QStringLiteral("edtCelula"))) model->setData(index, e->text().trimmed());
        else QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    PainelListaFicha* m_painel;
};

} // namespace

PainelListaFicha::PainelListaFicha(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PainelLista"));
    auto* l = new QVBoxLayout(this);
    m_tabela = new QTableWidget(0, NumColunas, this);
    m_tabela->setObjectName(QStringLiteral("grdLista"));
    m_tabela->setHorizontalHeaderLabels({QStringLiteral("Cliente"), QStringLiteral("Nome Cliente"), QStringLiteral("Conta"),
                                         QStringLiteral("Tipo"), QStringLiteral("Descrição Tipo"), QStringLiteral("Pasta-Caso"),
                                         QStringLiteral("Descrição"), QStringLiteral("Setor"), QStringLiteral("Descrição Setor"),
                                         QStringLiteral("Unidade"), QStringLiteral("Descrição Unidade"), QStringLiteral("Horas"),
                                         QStringLiteral("Tempo Cobravel")});
    m_tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabela->setItemDelegate(new DelegadoListaFicha(this));
    // Codes narrow, names and the description wide enough to read.
    for (int c = 0; c < NumColunas; ++c) {
        const bool nome = somenteLeitura(c);
        // Checked in this order: Descricao 280, name columns 150, the two time columns at the end
        // 100, and the remaining code columns 90.
        m_tabela->setColumnWidth(c, c == Descricao ? 280 : nome ? 150 : c >= Horas ? 100 : 90);
    }
    m_tabela->verticalHeader()->setVisible(false);
    l->addWidget(m_tabela);
    ui::conecta(m_tabela, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        // Cells written by the panel's own loading must not count as the user's change.
        if (m_carregando) return;
        if (!m_pediuEdicao) {
            m_pediuEdicao = true;
            // Set before the signal, so that a slot which calls le or mostraLinha during
            // edicaoPedida already works on this row.
            m_linhaEditada = it->row();
            emit edicaoPedida();
        }
        atualizaNome(it->row(), it->column());
        // Sent after the name was refreshed, so a listener finds the code and its name in
        // agreement.
        if (it->column() == Cliente) emit clienteAlterado();
    });
    ui::conecta(m_tabela, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
        // Moving between columns of one row is not a change of row.
        if (m_carregando || linha == anterior) return;
        // The next change will be announced again, but m_linhaEditada keeps its value: a slot of
        // linhaMudou can still read the row just left through le, although the table already has
        // another current row.
        m_pediuEdicao = false;
        const auto numero = [this](int r) {
            const QTableWidgetItem* it = r >= 0 ? m_tabela->item(r, Cliente) : nullptr;
            // A missing row (index -1, as when nothing was current before) gives 0, the same as a
            // new entry.
            return it ? it->data(kNumeroRole).toInt() : 0;
        };
        emit linhaMudou(numero(linha), numero(anterior));
    });
}

void PainelListaFicha::escreveLinha(int linha, const FichaTempo& f, const QStringList& nomes)
{
    // The values follow the order of the enum Coluna, and nomes holds client, type, sector and
    // unit in that order. A column added to the enum needs its value at the same place here.
    // Callers set m_carregando first, since putting items into the table raises itemChanged.
    const QStringList valores{f.cliente, nomes.value(0), f.prConta, f.tipo, nomes.value(1), f.pasta, f.obs, f.setor,
                              nomes.value(2), f.unidade, nomes.value(3), f.tempoSimplificado, f.tempo};
    for (int c = 0; c < NumColunas; ++c) {
        auto* it = new QTableWidgetItem(valores.value(c));
        if (somenteLeitura(c)) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        if (c == Cliente) it->setData(kNumeroRole, f.numero);
        m_tabela->setItem(linha, c, it);
    }
}

void PainelListaFicha::carrega(const ModeloFichas& m)
{
    m_carregando = true;
    // Dropping to zero rows first discards the old items with their flags and numbers before the
    // new rows are made.
    m_tabela->setRowCount(0);
    m_tabela->setRowCount(m.rowCount());
    for (int r = 0; r < m.rowCount(); ++r) {
        const auto v = [&](const char* campo) { return m.valor(r, QString::fromLatin1(campo)).toString().trimmed(); };
        FichaTempo f;
        f.numero = m.numero(r);
        f.cliente = v("Cliente");
        f.prConta = v("PRConta");
        f.tipo = v("Tipo");
        f.pasta = v("Pasta");
        // The description keeps its outer spaces, unlike the other texts, which are trimmed by v.
        // le treats it the same way.
        f.obs = m.valor(r, QStringLiteral("Obs")).toString();
        f.setor = v("Setor");
        f.unidade = v("Unidade");
        f.tempoSimplificado = v("TempoSimplificado");
        f.tempo = v("Tempo");
        escreveLinha(r, f, {v("Cli_ext"), v("Tipo_ext"), v("Setor_ext"), v("Unidade_ext")});
    }
    m_pediuEdicao = false;
    // With no edited row, le and mostraLinha fall back to the current row.
    m_linhaEditada = -1;
    m_carregando = false;
}

void PainelListaFicha::acrescenta(const FichaTempo& f)
{
    m_carregando = true;
    const int linha = m_tabela->rowCount();
    m_tabela->insertRow(linha);
    QStringList nomes;
    // The order of these pairs is the order escreveLinha expects in nomes. An empty code or an
    // unset name function still adds an empty string, so the later names keep their places.
    for (auto [c, valor] : {std::pair{Cliente, f.cliente}, std::pair{Tipo, f.tipo}, std::pair{Setor, f.setor},
                            std::pair{Unidade, f.unidade}})
        nomes << (m_nomes && !valor.isEmpty() ? m_nomes(c, valor) : QString());
    escreveLinha(linha, f, nomes);
    // Done while m_carregando is set, so becoming current does not emit linhaMudou.
    m_tabela->setCurrentCell(linha, Cliente);
    // The new row is already being inserted.
    m_pediuEdicao = true;
    // Together with m_pediuEdicao this marks the row as already in edit: typing in it does not
    // emit edicaoPedida, and le reads it.
    m_linhaEditada = linha;
    m_carregando = false;
}

void PainelListaFicha::mostraLinha(const FichaTempo& f)
{
    const int r = m_linhaEditada >= 0 ? m_linhaEditada : m_tabela->currentRow();
    if (r < 0) return;
    m_carregando = true;
    const QList<QPair<int, QString>> valores{{Cliente, f.cliente}, {Conta, f.prConta}, {Tipo, f.tipo},
                                             {Pasta, f.pasta},     {Descricao, f.obs},  {Setor, f.setor},
                                             {Unidade, f.unidade}, {Horas, f.tempoSimplificado}, {HorasCobraveis, f.tempo}};
    // Only cells whose text differs are written, so a name is looked up again just for a code that
    // changed.
    for (const auto& [c, v] : valores)
        if (QTableWidgetItem* it = m_tabela->item(r, c); it && it->text() != v) {
            it->setText(v);
            atualizaNome(r, c);
        }
    m_carregando = false;
}

QString PainelListaFicha::texto(int linha, int coluna) const
{
    const QTableWidgetItem* it = m_tabela->item(linha, coluna);
    return it ? it->text().trimmed() : QString();
}

FichaTempo PainelListaFicha::le(const FichaTempo& base) const
{
    // Fields without a column, and the entry's number, come from base untouched. With no row at
    // all the result is base itself.
    FichaTempo f = base;
    // The row being changed, even when another one has just become current.
    const int r = m_linhaEditada >= 0 ? m_linhaEditada : m_tabela->currentRow();
    if (r < 0) return f;
    f.cliente = texto(r, Cliente);
    f.prConta = texto(r, Conta);
    f.tipo = texto(r, Tipo);
    f.pasta = texto(r, Pasta);
    const QTableWidgetItem* obs = m_tabela->item(r, Descricao);
    f.obs = obs ? obs->text() : QString();
    f.setor = texto(r, Setor);
    f.unidade = texto(r, Unidade);
    // The times are normalised on reading only; the cell keeps what was typed until mostraLinha
    // writes the entry back.
    f.tempoSimplificado = horasDaLista(texto(r, Horas));
    f.tempo = horasDaLista(texto(r, HorasCobraveis));
    return f;
}

int PainelListaFicha::numeroAtual() const
{
    const int r = m_tabela->currentRow();
    const QTableWidgetItem* it = r >= 0 ? m_tabela->item(r, Cliente) : nullptr;
    return it ? it->data(kNumeroRole).toInt() : 0;
}

void PainelListaFicha::selecionaNumero(int numero)
{
    // The move is made by code, so linhaMudou is not emitted and the caller has to act on the new
    // row itself. The current column is kept where there is one. A number that is not in the list
    // leaves the selection where it was.
    m_carregando = true;
    for (int r = 0; r < m_tabela->rowCount(); ++r) {
        const QTableWidgetItem* it = m_tabela->item(r, Cliente);
        if (it && it->data(kNumeroRole).toInt() == numero) {
            m_tabela->setCurrentCell(r, m_tabela->currentColumn() < 0 ? 0 : m_tabela->currentColumn());
            break;
        }
    }
    m_pediuEdicao = false;
    m_carregando = false;
}

void PainelListaFicha::setEditavel(bool on)
{
    // Governs only how the user opens an editor: double click, the edit key or simply typing. Code
    // can still write cells while it is off.
    m_tabela->setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                       | QAbstractItemView::AnyKeyPressed
                                 : QAbstractItemView::NoEditTriggers);
}

int PainelListaFicha::linhas() const { return m_tabela->rowCount(); }

void PainelListaFicha::atualizaNome(int linha, int coluna)
{
    int destino = -1;
    switch (coluna) {
    case Cliente: destino = NomeCliente; break;
    case Tipo: destino = DescricaoTipo; break;
    case Setor: destino = DescricaoSetor; break;
    case Unidade: destino = DescricaoUnidade; break;
    // Columns without a name beside them, Conta and Pasta included, have nothing to refresh.
    default: return;
    }
    const QString codigo = texto(linha, coluna);
    // An emptied code also empties its name, so no stale name stays in the row.
    const QString nome = m_nomes && !codigo.isEmpty() ? m_nomes(Coluna(coluna), codigo) : QString();
    // Writing the name raises itemChanged once more; the flag makes the handler ignore it.
    m_carregando = true;
    if (QTableWidgetItem* it = m_tabela->item(linha, destino)) it->setText(nome);
    m_carregando = false;
}

QString PainelListaFicha::escolheCodigo(Coluna coluna, const QString& atual)
{
    // Without a current row or a picker the text comes back unchanged and no edit is started.
    if (m_tabela->currentRow() < 0 || !m_seletor) return atual;
    // The row is put into edit before the picker opens.
    if (!m_pediuEdicao) {
        m_pediuEdicao = true;
        m_linhaEditada = m_tabela->currentRow();
        emit edicaoPedida();
    }
    // The picker gets the row's cells over an empty entry, so it can depend on other columns, for
    // example on the client already typed. The number in that entry is not filled in.
    return m_seletor(coluna, atual, le(FichaTempo{}));
}

void PainelListaFicha::escolhe(Coluna coluna)
{
    const int r = m_tabela->currentRow();
    QTableWidgetItem* it = r >= 0 ? m_tabela->item(r, coluna) : nullptr;
    // setText raises itemChanged, which refreshes the name and reports a changed client. The edit
    // was already announced inside escolheCodigo, so it is not announced again.
    if (it) it->setText(escolheCodigo(coluna, it->text().trimmed()));
}

} // namespace lavrix::timesheets
