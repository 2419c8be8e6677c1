#include "timesheets/screens/tfrmrelservicos.h"

#include "timesheets/reports/relatorioservicos.h"
#include "timesheets/screens/controlesrelatorio.h"
#include "timesheets/screens/impressaofichas.h"

#include "core/session.h"
#include "platform/db/database.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"

#include <QVBoxLayout>

namespace lavrix::timesheets {

using ::lavrix::text::s;

TfrmRelServicos::TfrmRelServicos(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmRelServicos"));
    setWindowTitle(s("Relatório de Serviços"));
    auto* raiz = new QVBoxLayout(this);
    cmbAdvogado = nomeado(new QComboBox(this), "cmbAdvogado");
    btnLimpaAdvogado = nomeado(new QToolButton(this), "btnLimpaAdvogado");
    raiz->addLayout(listaComLimpeza(this, s("Advogado"), cmbAdvogado, btnLimpaAdvogado));

    raiz->addWidget(caixaPeriodo(this, edtInicio, edtFim));

    cmbSetor = nomeado(new QComboBox(this), "cmbSetor");
    btnLimpaSetor = nomeado(new QToolButton(this), "btnLimpaSetor");
    raiz->addLayout(listaComLimpeza(this, s("Setor"), cmbSetor, btnLimpaSetor));

    rodapeImpressao(this, raiz, chkFrenteVerso, btnImprimir);

    db::Database& db = core::database();
    preencheNomes(cmbAdvogado, ListaAdvogados(db, false));
    preencheNomes(cmbSetor, ListaSetoresServicos(db));
    ui::conecta(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    ui_common::AplicaRegrasTela(this);
}

void TfrmRelServicos::btnImprimirClick()
{
    FiltroServicos f;
    f.advogado = codigoDe(cmbAdvogado);
    if (f.advogado.isEmpty()) {
        ui::information(s("Favor informar o advogado."));
        return;
    }
    f.inicio = dataDigitada(edtInicio);
    f.fim = dataDigitada(edtFim);
    if (!f.inicio.isValid() || !f.fim.isValid()) {
        ui::information(s("Favor informar o intervalo de datas."));
        return;
    }
    f.setor = codigoDe(cmbSetor);
    db::Database& db = core::database();
    OpcoesServicos o;
    o.advogado = cmbAdvogado->currentText();
    o.inicio = f.inicio;
    o.fim = f.fim;
    o.frenteVerso = chkFrenteVerso->isChecked();
    auto r = RelatorioServicosAdvogado(MontaRelatorioServicos(LeServicosAdvogado(db, f)), o, CabecalhoDaImpressao());
    ui_common::ExibeRelatorio(*r, TituloRelatorioServicos());
}

} // namespace lavrix::timesheets
