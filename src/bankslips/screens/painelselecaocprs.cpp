/*
 * Shows payables as a flat list with check boxes, all checked at first, and tells the caller which
 * remain so. carrega stores the key and the amount on each row; marcadas and atualizaTotais read
 * those stored values, not the texts. carrega, marcaTodos and inverte block the list's signals
 * while they change rows, so they do not emit marcasMudaram, and the caller has to run
 * atualizaTotais afterwards to bring the figures up to date.
 */
#include "bankslips/screens/painelselecaocprs.h"

#include "core/routines/numeros.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::bankslips {

namespace {

QString tx8(const char* t) { return QString::fromUtf8(t); }
// Item roles on column 0, starting at UserRole, the range Qt leaves to applications. The key and
// the amount need different roles, or one would overwrite the other.
constexpr int PapelChave = Qt::UserRole;
constexpr int PapelValor = Qt::UserRole + 1;

// Answers the pointer with its own type, so a widget can be created, named and assigned to its
// member in one expression.
template <class W>
W* comNome(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QString valorTela(Currency v) { return core::FormataDecimais(2, true, v.toDouble()); }

} // namespace

PainelSelecaoCPRs::PainelSelecaoCPRs(QWidget* parent) : QWidget(parent)
{
    auto* v = new QVBoxLayout(this);
    auto* marcas = new QHBoxLayout;
    Sb_MarcaTodos = comNome(new QToolButton(this), "Sb_MarcaTodos");
    Sb_MarcaTodos->setText(tx8("Marcar Todos"));
    Sb_DesmarcaTodos = comNome(new QToolButton(this), "Sb_DesmarcaTodos");
    Sb_DesmarcaTodos->setText(tx8("Desmarcar Todos"));
    SB_Inverter_Selecao = comNome(new QToolButton(this), "SB_Inverter_Selecao");
    SB_Inverter_Selecao->setText(tx8("Inverter seleção"));
    marcas->addWidget(Sb_MarcaTodos);
    marcas->addWidget(Sb_DesmarcaTodos);
    marcas->addWidget(SB_Inverter_Selecao);
    marcas->addStretch(1);
    v->addLayout(marcas);

    Lst_SelContas = comNome(new QTreeWidget(this), "Lst_SelContas");
    Lst_SelContas->setRootIsDecorated(false);
    Lst_SelContas->setHeaderLabels(
        {tx8("ID"), tx8("Número"), tx8("Vencimento"), tx8("Cliente/Fornecedor"), tx8("Valor Liberado"), tx8("Tipo")});
    Lst_SelContas->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    v->addWidget(Lst_SelContas, 1);
    // itemChanged also reports changes in the other columns; column 0 is the one that carries the
    // check box.
    connect(Lst_SelContas, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int coluna) {
        if (coluna == 0) emit marcasMudaram();
    });

    auto* status = comNome(new QStatusBar(this), "stbTotais");
    status->setSizeGripEnabled(false);
    lblQuantidade = comNome(new QLabel(status), "lblQuantidade");
    lblValor = comNome(new QLabel(status), "lblValor");
    lblQuantidadeSelecionado = comNome(new QLabel(status), "lblQuantidadeSelecionado");
    lblValorSelecionado = comNome(new QLabel(status), "lblValorSelecionado");
    for (QLabel* l : {lblQuantidade, lblValor, lblQuantidadeSelecionado, lblValorSelecionado}) status->addWidget(l, 1);
    v->addWidget(status);
    barraProgresso = comNome(new QProgressBar(this), "barraProgresso");
    barraProgresso->setValue(0);
    v->addWidget(barraProgresso);

    auto* botoes = new QHBoxLayout;
    Btn_Voltar = comNome(new QPushButton(tx8("Passo anterior"), this), "Btn_Voltar");
    Btn_Voltar->setToolTip(tx8("Retorne para configuração/seleção de banco"));
    Btn_Sair_Selecao = comNome(new QPushButton(tx8("Sair"), this), "Btn_Sair_Selecao");
    Btn_Sair_Selecao->setToolTip(tx8("Esta ação cancela a geração do arquivo CNAB SEM gerar o arquivo REMESSA"));
    Btn_GerarArquivo = comNome(new QPushButton(tx8("Gerar Arquivo"), this), "Btn_GerarArquivo");
    Btn_GerarArquivo->setToolTip(tx8("Confirme geração de arquivo de REMESSA"));
    botoes->addWidget(Btn_Voltar);
    botoes->addStretch(1);
    botoes->addWidget(Btn_Sair_Selecao);
    botoes->addWidget(Btn_GerarArquivo);
    v->addLayout(botoes);
    // Needs the list and the four labels to exist already; on the empty list it gives the labels
    // their first text, with zero counts.
    atualizaTotais();
}

void PainelSelecaoCPRs::carrega(const QList<CPRCandidata>& cprs, const QStringList& tipos)
{
    // Each setText, setData and setCheckState below would otherwise emit itemChanged and report
    // rows that are only half filled. The block ends with the method.
    const QSignalBlocker bloqueio(Lst_SelContas);
    Lst_SelContas->clear();
    for (qsizetype i = 0; i < cprs.size(); ++i) {
        const CPRCandidata& c = cprs[i];
        auto* item = new QTreeWidgetItem(Lst_SelContas);
        item->setText(0, QString::number(c.cprIdent));
        item->setText(1, c.numdoc);
        item->setText(2, c.vencimento.toString(QStringLiteral("dd/MM/yyyy")));
        item->setText(3, c.fornecedor);
        item->setText(4, valorTela(c.valor));
        item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        // value(i) answers an empty string past the end, so a shorter tipos leaves the cell blank,
        // where operator[] would read out of range.
        item->setText(5, tipos.value(i));
        item->setData(0, PapelChave, c.cprIdent);
        item->setData(0, PapelValor, c.valor.toVariant());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
    }
    // Runs after the rows are in, so their texts count in the widths. Column 3 is left out because
    // its Stretch mode sets its width.
    for (int col = 0; col < Lst_SelContas->columnCount(); ++col)
        if (col != 3) Lst_SelContas->resizeColumnToContents(col);
}

void PainelSelecaoCPRs::marcaTodos(bool marcado)
{
    // Without the block, one call would emit marcasMudaram for each row whose check changes. The
    // rows still repaint, since the view listens to its model, whose signals are not blocked.
    const QSignalBlocker bloqueio(Lst_SelContas);
    for (int i = 0; i < Lst_SelContas->topLevelItemCount(); ++i)
        Lst_SelContas->topLevelItem(i)->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
}

void PainelSelecaoCPRs::inverte()
{
    const QSignalBlocker bloqueio(Lst_SelContas);
    for (int i = 0; i < Lst_SelContas->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = Lst_SelContas->topLevelItem(i);
        // Anything other than Checked becomes Checked, so two calls in a row restore the original
        // marks.
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

QList<int> PainelSelecaoCPRs::marcadas() const
{
    QList<int> chaves;
    for (int i = 0; i < Lst_SelContas->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = Lst_SelContas->topLevelItem(i);
        // The keys come out in row order; with nothing checked the list is empty.
        if (item->checkState(0) == Qt::Checked) chaves << item->data(0, PapelChave).toInt();
    }
    return chaves;
}

// Walks the rows once for both pairs of figures: with amounts of 10.00, 20.50 and 5.00 and the
// second row unchecked, the count is 3 and the sum 35.50, the checked count 2 and its sum 15.00.
// The result, 2 here, tells a caller whether anything is checked without a call to marcadas.
int PainelSelecaoCPRs::atualizaTotais()
{
    // The amounts as stored, not read back from the shown text.
    Currency todos, selecionados;
    int marcados = 0;
    const int n = Lst_SelContas->topLevelItemCount();
    for (int i = 0; i < n; ++i) {
        const QTreeWidgetItem* item = Lst_SelContas->topLevelItem(i);
        const Currency v = item->data(0, PapelValor).value<Currency>();
        todos += v;
        if (item->checkState(0) == Qt::Checked) {
            ++marcados;
            selecionados += v;
        }
    }
    lblQuantidade->setText(tx8("Quantidade CPR's: %1").arg(n));
    lblValor->setText(tx8("Valor CPR's: %1").arg(valorTela(todos)));
    lblQuantidadeSelecionado->setText(tx8("Quantidade Selecionado: %1").arg(marcados));
    lblValorSelecionado->setText(tx8("Valor Selecionado: %1").arg(valorTela(selecionados)));
    return marcados;
}

} // namespace lavrix::bankslips
