/*
 * Builds the list tab of a payment return and fills it with one row per payment, three totals and
 * the detail of a single payment. The constructor creates the widgets and finishes with an empty
 * preenche, so the panel starts in the same state as after an import with no payments. Each later
 * preenche replaces the rows, recomputes the totals from the same list and blanks the detail. The
 * detail does not follow the selection by itself: a caller reads linhaAtual, picks the payment at
 * that index in the list it passed, and hands it to mostraDetalhe.
 */
#include "bankslips/screens/painellistaretorno.h"

#include <QBrush>
#include <QColor>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::bankslips {

namespace painellistaretorno {

QString lt(const char* t) { return QString::fromUtf8(t); }

// Hands back the same pointer with its own type, so a widget can be created, named and assigned to
// a member in one expression.
template <class W>
W* posto(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// An invalid date gives an empty text, so a payment without a date shows a blank cell.
QString dataLista(const QDate& d) { return d.isValid() ? d.toString(lt("dd/MM/yyyy")) : QString(); }

QLabel* legenda(const char* texto, const QColor& cor, QWidget* pai)
{
    auto* l = new QLabel(lt(texto), pai);
    // The palette is edited as a copy; the label changes colour only once setPalette puts it back.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, cor);
    l->setPalette(p);
    return l;
}

} // namespace painellistaretorno

// The comparison is exact, so an empty or unknown status falls through to black, the colour the
// legend shows for "Agendado".
QColor CorStatusRetorno(const QString& status)
{
    if (status == QString::fromUtf8(StatusPagoBaixado)) return QColor(Qt::blue);
    if (status == QLatin1String(StatusInconsistente)) return QColor(128, 0, 128);
    return QColor(Qt::black);
}

PainelListaRetorno::PainelListaRetorno(QWidget* parent) : QWidget(parent)
{
    using namespace painellistaretorno;
    setObjectName(lt("pnlListaRetorno"));
    auto* v = new QVBoxLayout(this);
    Lst_Registros = posto(new QTreeWidget(this), "Lst_Registros");
    Lst_Registros->setRootIsDecorated(false);
    // The order here must match the cells built in preenche; column 5 (stretched) and columns 6
    // and 7 (right-aligned) are indexes into it.
    Lst_Registros->setHeaderLabels({lt("Reg"), lt("Tipo Doc"), lt("Número"), lt("Vencimento"), lt("Pagamento"),
                                    lt("Cliente/Fornecedor"), lt("Valor Liberado"), lt("Valor Pago")});
    Lst_Registros->header()->setSectionResizeMode(5, QHeaderView::Stretch);
    v->addWidget(Lst_Registros, 1);

    auto* meio = new QHBoxLayout;
    auto* legendas = new QVBoxLayout;
    legendas->addWidget(legenda("Agendado", Qt::black, this));
    legendas->addWidget(legenda("Pago/Baixado", Qt::blue, this));
    // The legend repeats the colours of CorStatusRetorno by hand, so a change in one must be made
    // in the other.
    legendas->addWidget(legenda("Inconsistente", QColor(128, 0, 128), this));
    Sb_EditarCPR = posto(new QPushButton(lt("Visualizar/Editar Conta a Pagar selecionada..."), this), "Sb_EditarCPR");
    legendas->addWidget(Sb_EditarCPR);
    legendas->addStretch(1);
    meio->addLayout(legendas);

    auto* detalhe = posto(new QGroupBox(this), "grpDetalhe");
    auto* f = new QFormLayout(detalhe);
    // The label is taken by reference to the pointer, which is how the member itself gets
    // assigned.
    const auto campo = [&](QLabel*& l, const char* nome, const char* rotulo) {
        l = posto(new QLabel(detalhe), nome);
        f->addRow(lt(rotulo), l);
    };
    campo(lblRegistro, "lblRegistro", "Registro :");
    campo(lblNumero, "lblNumero", "Número :");
    campo(lblFornecedor, "lblFornecedor", "Cliente/Fornecedor :");
    campo(lblVencimento, "lblVencimento", "Vencimento :");
    campo(lblPagamento, "lblPagamento", "Pagamento :");
    campo(lblValorAtual, "lblValorAtual", "Valor Atual :");
    campo(lblValorPago, "lblValorPago", "Valor Pago :");
    campo(lblSituacao, "lblSituacao", "Situação :");
    meio->addWidget(detalhe, 1);
    Mmo_Ocorrencias = posto(new QPlainTextEdit(this), "Mmo_Ocorrencias");
    Mmo_Ocorrencias->setReadOnly(true);
    meio->addWidget(Mmo_Ocorrencias, 1);
    v->addLayout(meio);

    auto* totais = posto(new QWidget(this), "stbTotais");
    auto* t = new QHBoxLayout(totais);
    t->setContentsMargins(0, 0, 0, 0);
    const auto total = [&](QLabel*& l, const char* nome, const char* rotulo) {
        t->addWidget(new QLabel(lt(rotulo), totais));
        l = posto(new QLabel(totais), nome);
        t->addWidget(l);
        t->addSpacing(16);
    };
    total(lblTotalAgendado, "lblTotalAgendado", "Total Agendado");
    total(lblTotalPago, "lblTotalPago", "Total Pago/Baixado");
    total(lblTotalInconsistente, "lblTotalInconsistente", "Total Inconsistente");
    t->addStretch(1);
    v->addWidget(totais);

    auto* botoes = new QHBoxLayout;
    Btn_Voltar = posto(new QPushButton(lt("Nova Importação"), this), "Btn_Voltar");
    Btn_Sair_Lista = posto(new QPushButton(lt("Sair"), this), "Btn_Sair_Lista");
    botoes->addStretch(1);
    botoes->addWidget(Btn_Voltar);
    botoes->addWidget(Btn_Sair_Lista);
    v->addLayout(botoes);
    // Has to stay last: preenche writes to the tree, the totals and the detail labels, which are
    // null until created above.
    preenche({});
}

void PainelListaRetorno::preenche(const QList<LinhaRetornoPagamento>& linhas)
{
    using namespace painellistaretorno;
    // Deletes the old items, so no item pointer may be kept across a refill.
    Lst_Registros->clear();
    for (const LinhaRetornoPagamento& l : linhas) {
        // Passing the tree as parent appends the item and gives the tree its ownership, so row n
        // stands for linhas[n].
        auto* item = new QTreeWidgetItem(
            Lst_Registros, {QString::number(l.registro), l.tipoDoc, l.numDoc, dataLista(l.vencimento),
                            dataLista(l.dataPagamento), l.fornecedor, l.valorCpr.toBr(2), l.valorPago.toBr(2)});
        for (int c : {6, 7}) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        const QBrush cor(CorStatusRetorno(l.status));
        // The foreground is set per column, so the whole row needs the loop.
        for (int c = 0; c < item->columnCount(); ++c) item->setForeground(c, cor);
    }
    const TotaisRetorno t = CalcularTotais(linhas);
    lblTotalAgendado->setText(t.agendado.toBr(2));
    lblTotalPago->setText(t.pago.toBr(2));
    lblTotalInconsistente->setText(t.inconsistente.toBr(2));
    limpaDetalhe();
}

// Uses the current item, and its position equals the index in the list last given to preenche.
int PainelListaRetorno::linhaAtual() const
{
    QTreeWidgetItem* item = Lst_Registros->currentItem();
    return item ? Lst_Registros->indexOfTopLevelItem(item) : -1;
}

void PainelListaRetorno::mostraDetalhe(const LinhaRetornoPagamento& l, const QString& memo)
{
    using namespace painellistaretorno;
    lblRegistro->setText(l.tipoDoc);
    lblNumero->setText(l.numDoc);
    lblFornecedor->setText(l.fornecedor);
    lblVencimento->setText(dataLista(l.vencimento));
    lblPagamento->setText(dataLista(l.dataPagamento));
    lblValorAtual->setText(l.valorCpr.toBr(2));
    lblValorPago->setText(l.valorPago.toBr(2));
    lblSituacao->setText(l.status);
    Mmo_Ocorrencias->setPlainText(memo);
}

// Blanks the detail and the occurrences only; rows and totals stay.
void PainelListaRetorno::limpaDetalhe()
{
    for (QLabel* l : {lblRegistro, lblNumero, lblFornecedor, lblVencimento, lblPagamento, lblValorAtual, lblValorPago,
                      lblSituacao})
        l->clear();
    Mmo_Ocorrencias->clear();
}

} // namespace lavrix::bankslips
