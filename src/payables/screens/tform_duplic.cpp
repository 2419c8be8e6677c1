/*
 * Builds the dialog that asks how a payable or receivable is to be copied, and hands the answers
 * to DuplicaCPR as one request. The factory ignores its ScreenRequest, so Inicia has to load the
 * source record and return true before the dialog is shown. The copy button then checks the three
 * numbers, asks for confirmation, runs the duplication and keeps the keys of the copies for the
 * caller. The installation's profile sets the initial state of two check boxes and supplies one
 * option that has no control.
 */
#include "payables/screens/tform_duplic.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "payables/data/registrocpr.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

// Starts at "1", so an untouched dialog asks for one copy with steps of one.
QLineEdit* numeroDuplic(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(s("1"), pai);
    e->setObjectName(s(nome));
    // Integers only, a leading minus allowed.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(s("-?\\d{0,9}")), e));
    return e;
}

QLineEdit* exibicaoDuplic(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(s(nome));
    e->setReadOnly(true);
    return e;
}

} // namespace

TForm_Duplic::TForm_Duplic(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Form_Duplic"));
    setWindowTitle(s("Duplicar Contas a Pagar e Receber"));
    auto* v = new QVBoxLayout(this);

    auto* grupo = new QGroupBox(s("Acrescentar a :"), this);
    grupo->setObjectName(s("GroupBox1"));
    auto* f = new QFormLayout(grupo);
    Edit3 = numeroDuplic(grupo, "Edit3");
    Edit3->setToolTip(s("Número de cópias do lançamento selecionado."));
    f->addRow(s("Núm. de Cópias"), Edit3);
    Edit2 = numeroDuplic(grupo, "Edit2");
    f->addRow(s("Núm. de Doc."), Edit2);
    Edit1 = numeroDuplic(grupo, "Edit1");
    f->addRow(s("Data"), Edit1);
    auto* tipo = new QGroupBox(s("Tipo"), grupo);
    tipo->setObjectName(s("Groupdias"));
    auto* ht = new QHBoxLayout(tipo);
    rbDias = new QRadioButton(s("Dias"), tipo);
    rbMeses = new QRadioButton(s("Meses"), tipo);
    rbAnos = new QRadioButton(s("Anos"), tipo);
    rbDias->setObjectName(s("rbDias"));
    rbMeses->setObjectName(s("rbMeses"));
    rbAnos->setObjectName(s("rbAnos"));
    for (QRadioButton* b : {rbDias, rbMeses, rbAnos}) ht->addWidget(b);
    rbDias->setChecked(true);
    f->addRow(tipo);
    v->addWidget(grupo);

    auto* origem = new QGroupBox(s("Lançamento"), this);
    auto* fo = new QFormLayout(origem);
    edtTipo = exibicaoDuplic(origem, "edtTipo");
    edtNumero = exibicaoDuplic(origem, "edtNumero");
    edtVencimento = exibicaoDuplic(origem, "edtVencimento");
    fo->addRow(s("Tipo"), edtTipo);
    fo->addRow(s("Número"), edtNumero);
    fo->addRow(s("Vencimento"), edtVencimento);
    v->addWidget(origem);

    Aceite1 = new QCheckBox(s("Acrescentar também a data de Competência"), this);
    Aceite1->setObjectName(s("Aceite1"));
    chbAtualiza = new QCheckBox(s("Atualizar a numeração de faturas no sistema"), this);
    chbAtualiza->setObjectName(s("chbAtualiza"));
    chbRateio = new QCheckBox(s("Duplicar rateio (se houver)"), this);
    chbRateio->setObjectName(s("chbRateio"));
    for (QCheckBox* c : {Aceite1, chbAtualiza, chbRateio}) v->addWidget(c);

    // When the profile has atualizaNumeracao off, the box is both hidden and unchecked. Both
    // matter, because BitBtn1Click reads isChecked whether or not the box can be seen.
    m_perfil = PerfilDuplicacao(core::datamGer().instalacao());
    chbAtualiza->setVisible(m_perfil.atualizaNumeracao);
    chbAtualiza->setChecked(m_perfil.atualizaNumeracao);
    chbRateio->setChecked(m_perfil.duplicaRateio);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    BitBtn1 = new QPushButton(s("&Copiar"), this);
    BitBtn1->setObjectName(s("BitBtn1"));
    BitBtn2 = new QPushButton(s("C&ancelar"), this);
    BitBtn2->setObjectName(s("BitBtn2"));
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    v->addLayout(botoes);
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
    // Comes last, when the controls exist, have their object names and hold their initial states.
    ui_common::AplicaRegrasTela(this);
}

// Stores the key that BitBtn1Click will use as the source and fills the read-only summary. When
// the record is not found it returns false before changing a member, so m_cprIdent keeps its
// previous value. A record with no due date shows an empty edtVencimento.
bool TForm_Duplic::Inicia(int cprIdent)
{
    db::Database db = core::database();
    const std::optional<RegistroCPR> r = LeRegistroCPR(db, cprIdent);
    if (!r) return false;
    m_cprIdent = cprIdent;
    m_tipo = r->tipo.trimmed();
    edtTipo->setText(r->tipodoc);
    edtNumero->setText(r->numdoc);
    edtVencimento->setText(r->dtVencim.date().toString(s("dd/MM/yyyy")));
    return true;
}

// An invalid number shows the error and leaves the dialog open for correction, while a "no" to the
// confirmation closes it as rejected. Past that question the dialog ends accepted.
void TForm_Duplic::BitBtn1Click()
{
    // The order of the arguments matters: copies, document step, date step, which is not the
    // numeric order of the edit names.
    const VerificacaoDuplicacao v = VerificaDuplicacaoCPR(Edit3->text(), Edit2->text(), Edit1->text());
    if (!v.erro.isEmpty()) {
        ui::error(s("Erro ao preencher. ") + v.erro);
        return;
    }
    PedidoDuplicacaoCPR p;
    p.fonte = m_cprIdent;
    p.numeros = v.numeros;
    // Days are the fallback when neither months nor years is checked. With 2 in Edit1 and rbMeses
    // checked, the request carries the date number 2 and the unit Meses.
    p.unidade = rbMeses->isChecked() ? UnidadeDuplicacao::Meses
                : rbAnos->isChecked() ? UnidadeDuplicacao::Anos
                                      : UnidadeDuplicacao::Dias;
    if (!ui::confirm(PerguntaDuplicacaoCPR(p.numeros, p.unidade))) {
        reject();
        return;
    }
    p.competencia = Aceite1->isChecked();
    p.atualizaNumeracao = chbAtualiza->isChecked();
    p.rateio = chbRateio->isChecked();
    p.programacaoPorDiaDaSemana = m_perfil.programacaoPorDiaDaSemana;
    p.usuario = core::session().userCode;
    p.agora = core::DataServidor();
    p.diaUtil = [](const QDate& d) { return core::DiaUtil(d); };
    db::Database db = core::database();
    const DuplicacaoCPR r = DuplicaCPR(db, p);
    // Stored before the error is shown, so copias() reflects the result even when r.erro is set.
    // Since accept follows in both cases, the accepted code alone does not tell the caller that
    // copies exist; copias() does.
    m_copias = r.copias;
    if (!r.erro.isEmpty()) ui::error(r.erro);
    accept();
}

void registraTelaDuplic()
{
    ui_common::registerScreen(s("TForm_Duplic"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        auto* w = new TForm_Duplic(pai);
        ui_common::DesabilitaMinimizar(w);
        return w;
    });
}

} // namespace lavrix::payables
