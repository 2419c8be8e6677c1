#include "bankslips/screens/painelboletosremessa.h"

#include "core/routines/numeros.h"

#include "platform/text/texthelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::bankslips {

namespace painelboletosremessa {
using text::s;

// The images of the operations, by their index (0 remittance, 1
// cancellation, 2 due-date change).
QIcon imagem(const QWidget* w, int indice)
{
    const QStyle::StandardPixmap p[] = {QStyle::SP_ArrowForward, QStyle::SP_DialogCancelButton, QStyle::SP_BrowserReload};
    return w->style()->standardIcon(p[qBound(0, indice, 2)]);
}

QLineEdit* percentual(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(s("0,00"), pai);
    e->setObjectName(s(nome));
    // Digits and the decimal comma only (backspace and Enter pass).
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(s("[0-9,]*")), e));
    e->setMaximumWidth(90);
    return e;
}

QPushButton* botao(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new QPushButton(s(texto), pai);
    b->setObjectName(s(nome));
    return b;
}
} // namespace painelboletosremessa

using text::s;

PainelBoletosRemessa::PainelBoletosRemessa(QWidget* parent) : QWidget(parent)
{
    auto* l = new QVBoxLayout(this);
    lblConta = new QLabel(s("Conta Bancária : "), this);
    lblConta->setObjectName(s("lblConta"));
    l->addWidget(lblConta);

    Lst_Boletos = new QTreeWidget(this);
    Lst_Boletos->setObjectName(s("Lst_Boletos"));
    Lst_Boletos->setRootIsDecorated(false);
    Lst_Boletos->setUniformRowHeights(true);
    Lst_Boletos->setHeaderLabels({s("ID"), s("C/C"), s("Nome"), s("CPF/CNPJ"), s("Nosso Número"), s("Vencimento"),
                                  s("Valor Boleto"), s("Ação")});
    Lst_Boletos->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    Lst_Boletos->header()->setStretchLastSection(false);
    for (int c : {0, 1, 3, 4, 5, 6, 7}) Lst_Boletos->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    l->addWidget(Lst_Boletos, 1);

    auto* marcas = new QHBoxLayout;
    btnMarcarTodos = painelboletosremessa::botao(this, "btnMarcarTodos", "Marcar Todos");
    btnDesmarcarTodos = painelboletosremessa::botao(this, "btnDesmarcarTodos", "Desmarcar Todos");
    btnInverter = painelboletosremessa::botao(this, "btnInverter", "Inverter seleção");
    marcas->addWidget(btnMarcarTodos);
    marcas->addWidget(btnDesmarcarTodos);
    marcas->addWidget(btnInverter);
    marcas->addStretch(1);
    l->addLayout(marcas);

    auto* baixo = new QHBoxLayout;
    auto* selecao = new QGroupBox(this);
    selecao->setObjectName(s("gbSelecao"));
    auto* gs = new QGridLayout(selecao);
    gs->addWidget(new QLabel(s("Qtd : "), selecao), 0, 0);
    lblQtd = new QLabel(s("0"), selecao);
    lblQtd->setObjectName(s("lblQtd"));
    gs->addWidget(lblQtd, 0, 1);
    gs->addWidget(new QLabel(s("Valor Total :"), selecao), 1, 0);
    lblValorTotal = new QLabel(s("0,00"), selecao);
    lblValorTotal->setObjectName(s("lblValorTotal"));
    lblValorTotal->setMinimumWidth(110);
    lblValorTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblQtd->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gs->addWidget(lblValorTotal, 1, 1);
    selecao->setMinimumWidth(230);
    baixo->addWidget(selecao);

    auto* pasta = new QGroupBox(s(" Salvar arquivo em : "), this);
    pasta->setObjectName(s("gbPasta"));
    auto* lp = new QHBoxLayout(pasta);
    edtPasta = new QLineEdit(pasta);
    edtPasta->setObjectName(s("edtPasta"));
    edtPasta->setReadOnly(true);
    btnPasta = new QToolButton(pasta);
    btnPasta->setObjectName(s("btnPasta"));
    btnPasta->setText(s("..."));
    lp->addWidget(edtPasta, 1);
    lp->addWidget(btnPasta);
    baixo->addWidget(pasta, 1);
    l->addLayout(baixo);

    auto* opcoes = new QHBoxLayout;
    auto* juros = new QGroupBox(s("Juros e Multa"), this);
    juros->setObjectName(s("gbJurosMulta"));
    auto* gj = new QGridLayout(juros);
    gj->addWidget(new QLabel(s("% Juros Diário :"), juros), 0, 0);
    edtJuros = painelboletosremessa::percentual(juros, "edtJuros");
    gj->addWidget(edtJuros, 0, 1);
    gj->addWidget(new QLabel(s("% de Multa :"), juros), 1, 0);
    edtMulta = painelboletosremessa::percentual(juros, "edtMulta");
    gj->addWidget(edtMulta, 1, 1);
    auto* nota = new QLabel(s("Os percentuais de juros e multa também podem ser informados no cadastro da conta bancária."),
                            juros);
    nota->setObjectName(s("lblNotaJuros"));
    nota->setWordWrap(true);
    gj->addWidget(nota, 0, 2, 2, 1);
    gj->setColumnStretch(2, 1);
    opcoes->addWidget(juros, 1);

    auto* acao = new QGroupBox(s("Alterar Ação "), this);
    acao->setObjectName(s("gbAcao"));
    auto* la = new QVBoxLayout(acao);
    Cb_Acao = new QComboBox(acao);
    Cb_Acao->setObjectName(s("Cb_Acao"));
    Cb_Acao->addItems({s("ENVIO DE REMESSA"), s("ALTERAÇÃO VENCIMENTO")});
    Cb_Acao->setCurrentIndex(-1);
    la->addWidget(Cb_Acao);
    opcoes->addWidget(acao);

    Btn_Gerar = painelboletosremessa::botao(this, "Btn_Gerar", "Gerar Arquivo");
    Btn_Gerar->setMinimumHeight(40);
    opcoes->addWidget(Btn_Gerar, 0, Qt::AlignBottom);
    l->addLayout(opcoes);
}

void PainelBoletosRemessa::mostraConta(const QString& texto) { lblConta->setText(s("Conta Bancária : ") + texto); }

void PainelBoletosRemessa::mostraLinhas(const QList<LinhaRemessa>& linhas)
{
    const QSignalBlocker bloqueio(Lst_Boletos);
    Lst_Boletos->clear();
    QList<QTreeWidgetItem*> itens;
    itens.reserve(linhas.size());
    for (const LinhaRemessa& l : linhas) {
        const BoletoRemessa& b = l.boleto;
        auto* i = new QTreeWidgetItem;
        i->setText(0, QString::number(b.codigo));
        i->setText(1, b.agencia + s(" - ") + b.contaCorrente);
        i->setText(2, b.nomeSacado);
        i->setText(3, b.cpfCnpjSacado);
        i->setText(4, b.nossoNumero);
        i->setText(5, b.vencimento.toString(s("dd/MM/yyyy")));
        i->setText(6, core::FormataDecimais(2, false, b.valorLiquido.toDouble()));
        i->setTextAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
        const int imagem = ImagemOperacaoRemessa(l.operacao);
        i->setIcon(0, painelboletosremessa::imagem(this, imagem));
        i->setData(0, PapelBoleto, b.codigo);
        i->setData(0, PapelValor, qlonglong(b.valorLiquido.raw()));
        i->setData(0, PapelImagem, imagem);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(0, Qt::Unchecked);
        itens << i;
        mudaOperacao(i, l.operacao);
    }
    Lst_Boletos->addTopLevelItems(itens);
}

void PainelBoletosRemessa::mudaOperacao(QTreeWidgetItem* item, OperacaoRemessa operacao)
{
    item->setData(0, PapelOperacao, int(operacao));
    item->setText(7, RotuloOperacaoRemessa(operacao));
}

QList<QTreeWidgetItem*> PainelBoletosRemessa::itens() const
{
    QList<QTreeWidgetItem*> r;
    for (int i = 0; i < Lst_Boletos->topLevelItemCount(); ++i) r << Lst_Boletos->topLevelItem(i);
    return r;
}

void PainelBoletosRemessa::marca(Qt::CheckState estado)
{
    const QSignalBlocker bloqueio(Lst_Boletos);
    for (QTreeWidgetItem* i : itens()) i->setCheckState(0, estado);
}

void PainelBoletosRemessa::inverte()
{
    const QSignalBlocker bloqueio(Lst_Boletos);
    for (QTreeWidgetItem* i : itens()) i->setCheckState(0, i->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void PainelBoletosRemessa::desmarca(const QList<int>& boletos)
{
    const QSignalBlocker bloqueio(Lst_Boletos);
    for (QTreeWidgetItem* i : itens())
        if (boletos.contains(i->data(0, PapelBoleto).toInt())) i->setCheckState(0, Qt::Unchecked);
}

QList<EscolhaRemessa> PainelBoletosRemessa::escolhas() const
{
    QList<EscolhaRemessa> r;
    for (QTreeWidgetItem* i : itens())
        r << EscolhaRemessa{i->data(0, PapelBoleto).toInt(), OperacaoRemessa(i->data(0, PapelOperacao).toInt()),
                            i->checkState(0) == Qt::Checked};
    return r;
}

std::pair<int, Currency> PainelBoletosRemessa::selecionados() const
{
    int quantidade = 0;
    Currency total;
    for (QTreeWidgetItem* i : itens())
        if (i->checkState(0) == Qt::Checked) {
            ++quantidade;
            total += Currency::fromRaw(i->data(0, PapelValor).toLongLong());
        }
    return {quantidade, total};
}

void PainelBoletosRemessa::mostraSelecao(int quantidade, Currency total)
{
    lblQtd->setText(QString::number(quantidade));
    lblValorTotal->setText(core::FormataDecimais(2, true, total.toDouble()));
}

} // namespace lavrix::bankslips
