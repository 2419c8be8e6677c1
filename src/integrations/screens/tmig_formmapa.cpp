/*
 * Lets the user give a Lavrix code to each unknown value of a column and saves the pairs as
 * mappings. inicia loads the grid and selects a lookup kind, escolher fills the code of the
 * current row through the picker of that kind, and gravarESair writes the rows to the database.
 * The kind is an index shared by three parallel lists (column keys, radio texts and picker
 * operations), so an entry added, removed or moved in one must be changed in the others too.
 * inicia has to run before the dialog is used, as it sets the table and column that are saved.
 */
#include "integrations/screens/tmig_formmapa.h"

#include "core/session.h"
#include "integrations/data/migracaodados.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/seletores.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {
QString fmU8(const char* t) { return QString::fromUtf8(t); }
// The hidden key list matched against the column, in the radio items' order.
const char* const kFmChaves[] = {"Cliente", "Fornecedor", "Advogado", "Pasta", "TipoDeb", "Setor",
                                 "Unidade", "Conta",      "TipoLan",  "DBT_CPT_ID", "Moeda", "TipoDoc"};
} // namespace

// Position is the radio button's id. Index 9, for example, is "Comarca" here, DBT_CPT_ID among the
// column keys and "IniciaCapitais" among the operations.
QStringList TMIG_Formmapa::tiposMapeamento()
{
    return {fmU8("Cliente"), fmU8("Fornecedor"), fmU8("Advogado"), fmU8("Pasta"), fmU8("Tipo de Debite"), fmU8("Setor"),
            fmU8("Unidade"), fmU8("Conta"), fmU8("Tipo de Lançamento"), fmU8("Comarca"), fmU8("Moeda"),
            fmU8("Tipo de Documento")};
}

QStringList TMIG_Formmapa::operacoesMapeamento()
{
    return {QStringLiteral("Iniciacli"),       QStringLiteral("Iniciafor"),      QStringLiteral("IniciaAdv"),
            QStringLiteral("IniciaPastaFiltro"), QStringLiteral("IniciaTipoDebite"), QStringLiteral("IniciaSetor"),
            QStringLiteral("IniciaUnidade"),   QStringLiteral("IniciaConAtiva"), QStringLiteral("IniciaLanAtivos"),
            QStringLiteral("IniciaCapitais"),  QStringLiteral("IniciaMoeda"),    QStringLiteral("IniciaTipoDocto")};
}

TMIG_Formmapa::TMIG_Formmapa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TMIG_Formmapa"));
    setWindowTitle(fmU8("Mapeamento de valores"));
    auto* raiz = new QHBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Tabela"), this);
    grupo->setObjectName(QStringLiteral("rgtipo"));
    auto* gl = new QVBoxLayout(grupo);
    // The group keeps at most one button checked and starts with none, which checkedId() reports
    // as -1.
    m_tipos = new QButtonGroup(this);
    const QStringList tipos = tiposMapeamento();
    for (int i = 0; i < tipos.size(); ++i) {
        auto* r = new QRadioButton(tipos[i], grupo);
        r->setObjectName(QStringLiteral("rgtipo_%1").arg(i));
        // The id is the list index, so checkedId() can index operacoesMapeamento() directly and
        // button(i) finds the button of key i.
        m_tipos->addButton(r, i);
        gl->addWidget(r);
    }
    raiz->addWidget(grupo);
    auto* direita = new QVBoxLayout;
    m_grade = new QTableWidget(0, 3, this);
    m_grade->setObjectName(QStringLiteral("dbgrdmapa"));
    m_grade->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Valor Excel"), QStringLiteral("Codigo Lavrix")});
    m_grade->horizontalHeader()->setStretchLastSection(true);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Cells cannot be typed in: the code column changes only through the picker.
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    direita->addWidget(m_grade);
    auto* botoes = new QHBoxLayout;
    auto* escolher = new QPushButton(QStringLiteral("Escolher"), this);
    escolher->setObjectName(QStringLiteral("btnEscolher"));
    auto* gravar = new QPushButton(QStringLiteral("&Gravar e Sair"), this);
    gravar->setObjectName(QStringLiteral("btnGravar"));
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar e Sair"), this);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(escolher);
    botoes->addStretch();
    botoes->addWidget(gravar);
    botoes->addWidget(cancelar);
    direita->addLayout(botoes);
    raiz->addLayout(direita, 1);
    resize(720, 420);
    ui::conecta(escolher, &QPushButton::clicked, this, [this] { this->escolher(); });
    // The clicked row and column are not passed on, since escolher works on the current row, which
    // the click has already set.
    ui::conecta(m_grade, &QTableWidget::cellDoubleClicked, this, [this] { this->escolher(); });
    ui::conecta(gravar, &QPushButton::clicked, this, [this] { gravarESair(); });
    ui::conecta(cancelar, &QPushButton::clicked, this, [this] { reject(); });
}

// Replaces the grid with one row per candidate. setItem deletes the item it replaces, so a second
// call does not leave old cells behind.
void TMIG_Formmapa::inicia(int modo, const QString& tabela, const QString& coluna, const QStringList& candidatos)
{
    m_modo = modo;
    m_tabela = tabela;
    m_coluna = coluna;
    QString chave = coluna.toUpper();
    // A CENTRO column holds values of the SETOR kind, so it selects index 5, "Setor".
    if (chave == QLatin1String("CENTRO")) chave = QStringLiteral("SETOR");
    // The comparison ignores case, so "TIPODEB" finds "TipoDeb". With no match the selection is
    // left as it was; in a new dialog that means none, and escolher does nothing until the user
    // picks a kind.
    for (int i = 0; i < int(std::size(kFmChaves)); ++i)
        if (chave.compare(QLatin1String(kFmChaves[i]), Qt::CaseInsensitive) == 0) m_tipos->button(i)->setChecked(true);
    m_grade->setRowCount(candidatos.size());
    for (int i = 0; i < candidatos.size(); ++i) {
        m_grade->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        m_grade->setItem(i, 1, new QTableWidgetItem(candidatos[i]));
        // An empty item rather than none: escolher and gravarESair call item(l, 2) and use the
        // pointer without a null test.
        m_grade->setItem(i, 2, new QTableWidgetItem(QString()));
    }
    // Makes the first row current, so the button works without a click on the grid.
    if (!candidatos.isEmpty()) m_grade->setCurrentCell(0, 2);
}

int TMIG_Formmapa::tipoSelecionado() const { return m_tipos->checkedId(); }

void TMIG_Formmapa::escolher()
{
    const int l = m_grade->currentRow();
    // Both tests come before the picker opens: there must be a row to receive the code, and -1
    // must not index the operations list.
    if (l < 0) return;
    const int tipo = tipoSelecionado();
    if (tipo < 0) return;
    ui_common::PedidoSeletor p;
    p.operacao = operacoesMapeamento()[tipo];
    const std::optional<QString> codigo = ui_common::escolheCodigos(p);
    // No value from the picker keeps the code the row already had.
    if (!codigo) return;
    m_grade->item(l, 2)->setText(codigo->trimmed());
}

// Saves row by row and closes. Each row stands on its own: one that fails does not undo or stop
// the others.
void TMIG_Formmapa::gravarESair()
{
    // Nothing to map, so it closes without the success message.
    if (m_grade->rowCount() == 0) {
        accept();
        return;
    }
    bool todos = true;
    // From the last row up, because removeRow shifts the rows below it. With rows 0, 1 and 2,
    // removing 2 leaves 0 and 1 where they were.
    for (int l = m_grade->rowCount() - 1; l >= 0; --l) {
        MapeamentoMigracao m;
        m.campo = m_coluna;
        m.valorExcel = m_grade->item(l, 1)->text();
        m.valorLavrix = m_grade->item(l, 2)->text();
        bool gravou = false;
        // An exception counts as a failed row, the same as a false result, so the loop goes on and
        // the user gets a single message at the end.
        try {
            gravou = gravaMapeamentoMigracao(core::database(), m_tabela, core::session().userCode, m);
        } catch (const std::exception&) {
            gravou = false;
        }
        if (gravou) m_grade->removeRow(l);
        else todos = false;
    }
    if (todos) ui::information(QStringLiteral("Valores cadastrados com sucesso"));
    else
        ui::error(fmU8("houve um erro ao incluir o mapeamento. Ou valor do Lavrix está vazio ou o valor excel já está "
                       "cadastrado na tabela de mapeamento. Os valores sem erros foram processados"));
    // Accepted whether or not some row failed; the result of exec() only tells this path from
    // Cancel.
    accept();
}

} // namespace lavrix::integrations
