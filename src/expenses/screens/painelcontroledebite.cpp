/*
 * Builds a form tab whose widgets are bound, at construction, to fields of the record set handed
 * in, so the bindings carry the record's values and there is no fill method. The billing and
 * payment rows and the history are read-only. The paid-to-lawyer choice and the reviewed box take
 * input, and aplicaLayout later enables or disables those two from the screen's layout.
 */
#include "expenses/screens/painelcontroledebite.h"

#include "expenses/rules/estadoteladebite.h"
#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace lavrix::expenses {

using ::lavrix::text::s;

PainelControleDebite::PainelControleDebite(db::RecordSet* registro, QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tbsControle"));
    auto* f = new QFormLayout(this);
    const struct {
        const char* nome;
        const char* campo;
        const char* rotulo;
    } campos[] = {
        {"edtFatura", "Fatura", "Fatura"},
        {"edtTipoDocPag", "TipoDocPag", "Tipo do Doc."},
        {"edtNumDocPag", "numdocpag", "Número do Doc."},
        {"edtDataPag", "datapag", "Data Pgto."},
        {"edtBanco", "nomebanco", "Banco"},
        {"edtDataBaixa", "Dt_Baixa", "Data Baixa"},
    };
    for (const auto& c : campos) {
        auto* e = new QLineEdit(this);
        e->setObjectName(s(c.nome));
        e->setReadOnly(true);
        // A row with a null campo would stay unbound; the six rows above each name a field.
        if (c.campo) db::bindEdit(e, registro, s(c.campo));
        f->addRow(s(c.rotulo), e);
    }
    memHist = new QPlainTextEdit(this);
    memHist->setObjectName(s("memHist"));
    memHist->setReadOnly(true);
    db::bindMemo(memHist, registro, s("Hist"));
    f->addRow(s("Histórico"), memHist);
    cbPagoAdv = new QComboBox(this);
    cbPagoAdv->setObjectName(s("cbPagoAdv"));
    // The second argument is the row's data: the user reads Não or Sim, while N or S is the code
    // behind it.
    cbPagoAdv->addItem(s("Não"), s("N"));
    cbPagoAdv->addItem(s("Sim"), s("S"));
    db::bindComboBox(cbPagoAdv, registro, s("DebPago"));
    f->addRow(s("Pago ao adv."), cbPagoAdv);
    chkRevisado = new QCheckBox(s("Revisado"), this);
    chkRevisado->setObjectName(s("chkRevisado"));
    db::bindCheckBox(chkRevisado, registro, s("Revisado_DB"), 1, 0);
    f->addRow(QString(), chkRevisado);
}

void PainelControleDebite::aplicaLayout(const LayoutTelaDebite& l)
{
    cbPagoAdv->setEnabled(l.pagoAoAdv);
    chkRevisado->setEnabled(l.revisado);
}

} // namespace lavrix::expenses
