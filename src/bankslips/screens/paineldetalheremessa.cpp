/*
 * Builds the read-only form and slip list of one remittance and fills them from records handed in
 * by the caller. The constructor creates the widgets, mostra writes the header fields and
 * mostraBoletos the rows. The two fill calls are independent: neither clears what the other wrote,
 * so both are needed when the remittance changes.
 */
#include "bankslips/screens/paineldetalheremessa.h"

#include "core/routines/numeros.h"

#include "platform/text/texthelpers.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::bankslips {

namespace paineldetalheremessa {
using text::s;

// Shared by the total and the rows, so both are written alike; the amount becomes a double only to
// be turned into text.
QString milhar(Currency v) { return core::FormataDecimais(2, true, v.toDouble()); }
} // namespace paineldetalheremessa

using text::s;

PainelDetalheRemessa::PainelDetalheRemessa(QWidget* parent) : QWidget(parent)
{
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    // The order of the calls is the order of the rows on the form.
    const auto campo = [this, f](const char* nome, const char* rotulo) {
        auto* e = new QLineEdit(this);
        e->setObjectName(s(nome));
        e->setReadOnly(true);
        f->addRow(s(rotulo), e);
        return e;
    };
    edtNumero = campo("edtNumero", "Nº da Remessa");
    edtUsuario = campo("edtUsuario", "Usuário");
    edtData = campo("edtData", "Data Geração da Remessa");
    edtNomeArquivo = campo("edtNomeArquivo", "Nome do arquivo");
    edtDiretorio = campo("edtDiretorio", "Diretório");
    edtConta = campo("edtConta", "Conta Bancária");
    edtQuantidade = campo("edtQuantidade", "Quantidade de Boletos");
    edtValor = campo("edtValor", "Valor dos Boletos");
    l->addLayout(f);

    Lst_Detalhe = new QTreeWidget(this);
    Lst_Detalhe->setObjectName(s("Lst_Detalhe"));
    Lst_Detalhe->setRootIsDecorated(false);
    Lst_Detalhe->setHeaderLabels({s("ID Boleto"), s("Sacado"), s("Nosso Número"), s("Vencimento"), s("Valor")});
    // Section 1 exists only once the labels above have set five columns, so this must come after
    // them.
    Lst_Detalhe->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    l->addWidget(Lst_Detalhe, 1);
}

void PainelDetalheRemessa::mostra(const RemessaRegistrada& r)
{
    edtNumero->setText(QString::number(r.codigo));
    edtUsuario->setText(r.usuario);
    // An invalid date gives an empty text here.
    edtData->setText(r.data.toString(s("dd/MM/yyyy hh:mm:ss")));
    edtNomeArquivo->setText(r.nomeArquivo);
    edtDiretorio->setText(r.diretorio);
    edtConta->setText(r.agencia + s(" - ") + r.contaCorrente);
    edtQuantidade->setText(QString::number(r.quantidade));
    edtValor->setText(paineldetalheremessa::milhar(r.valorTotal));
}

void PainelDetalheRemessa::mostraBoletos(const QList<BoletoDaRemessa>& boletos)
{
    // Deletes the previous rows, so an empty list leaves the widget empty.
    Lst_Detalhe->clear();
    for (const BoletoDaRemessa& b : boletos) {
        // Passing the tree as parent appends the row and gives the tree ownership.
        auto* i = new QTreeWidgetItem(Lst_Detalhe);
        i->setText(0, QString::number(b.codigo));
        i->setText(1, b.nomeSacado);
        i->setText(2, b.nossoNumero);
        i->setText(3, b.vencimento.toString(s("dd/MM/yyyy")));
        i->setText(4, paineldetalheremessa::milhar(b.valorLiquido));
        i->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace lavrix::bankslips
