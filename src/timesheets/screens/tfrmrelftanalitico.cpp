#include "timesheets/screens/tfrmrelftanalitico.h"

#include "timesheets/reports/conferenciaanalitica.h"
#include "timesheets/rules/acessosficha.h"
#include "timesheets/screens/ambienteficha.h"
#include "timesheets/screens/controlesrelatorio.h"
#include "timesheets/screens/impressaofichas.h"

#include "core/session.h"
#include "platform/db/database.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"

#include "core/datamodule/tdatam_ger.h"

#include <QLineEdit>

namespace lavrix::timesheets {

using ::lavrix::text::s;

TfrmRelFTAnalitico::TfrmRelFTAnalitico(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmRelFTAnalitico"));
    setWindowTitle(s("Relatório de Fichas Tempo - Analítico"));
    auto* raiz = new QVBoxLayout(this);
    cmbAdvogado = nomeado(new QComboBox(this), "cmbAdvogado");
    btnLimpaAdvogado = nomeado(new QToolButton(this), "btnLimpaAdvogado");
    raiz->addLayout(listaComLimpeza(this, s("Advogado"), cmbAdvogado, btnLimpaAdvogado));
    raiz->addWidget(caixaPeriodo(this, edtInicio, edtFim));

    auto* linhaCli = new QHBoxLayout;
    lblCliente = nomeado(new QLabel(s("Cliente"), this), "lblCliente");
    edtCliente = nomeado(new QLineEdit(this), "edtCliente");
    btnCliente = nomeado(new QToolButton(this), "btnCliente");
    btnCliente->setText(s("..."));
    linhaCli->addWidget(lblCliente);
    linhaCli->addWidget(edtCliente, 1);
    linhaCli->addWidget(btnCliente);
    raiz->addLayout(linhaCli);

    rodapeImpressao(this, raiz, chkFrenteVerso, btnImprimir);

    const ComportamentoFicha& comp = comportamentoFicha();
    for (QWidget* w : {static_cast<QWidget*>(lblCliente), static_cast<QWidget*>(edtCliente), static_cast<QWidget*>(btnCliente)})
        w->setVisible(comp.analiticoPorCliente);
    db::Database& db = core::database();
    ListaCodigos advogados = ListaAdvogados(db, false);
    m_restrito = comp.analiticoProprioAdvogado && !acessoFicha(acessos::FichaTempoAnaliticoTodos);
    if (m_restrito)
        advogados.removeIf([](const QPair<QString, QString>& a) { return a.first != core::session().lawyerCode; });
    preencheNomes(cmbAdvogado, advogados);

    ui::conecta(btnCliente, &QToolButton::clicked, this,
                [this] { edtCliente->setText(ui_common::escolheCodigo(s("Iniciacli"), edtCliente->text())); });
    ui::conecta(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    ui_common::AplicaRegrasTela(this);
}

void TfrmRelFTAnalitico::btnImprimirClick()
{
    FiltroConferencia f;
    f.inicio = dataDigitada(edtInicio);
    f.fim = dataDigitada(edtFim);
    if (!f.inicio.isValid() || !f.fim.isValid()) {
        ui::information(s("Favor informar o intervalo de datas."));
        return;
    }
    // The restriction always gives the user's own lawyer, compared whole.
    f.advogado = m_restrito ? core::session().lawyerCode : codigoDe(cmbAdvogado);
    f.advogadoExato = m_restrito;
    if (comportamentoFicha().analiticoPorCliente) f.cliente = edtCliente->text().trimmed();
    db::Database& db = core::database();
    const auto advogados = MontaConferenciaAnalitica(LeConferenciaAnalitica(db, f), core::Feriados::carrega(db));
    OpcoesConferencia o;
    o.inicio = f.inicio;
    o.fim = f.fim;
    o.mostraEmpresa = !comportamentoFicha().analiticoSemEmpresa;
    o.frenteVerso = chkFrenteVerso->isChecked();
    o.logo = core::PosicaoLogo::doSistema();
    auto r = ConferenciaAnalitica(advogados, o, CabecalhoDaImpressao());
    ui_common::ExibeRelatorio(*r, TituloConferenciaAnalitica());
}

} // namespace lavrix::timesheets
