#include "folders/objects/paineledicaoobjetovalores.h"

#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"
#include "ui_common/listarestrita.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lavrix::folders {

using ::lavrix::text::s;

PainelEdicaoObjetoValores::PainelEdicaoObjetoValores(db::RecordSet* valores, db::RecordSet* tipos, db::RecordSet* moedas,
                                                     QWidget* parent)
    : QWidget(parent)
{
    setObjectName(s("pnlEdicao"));
    auto* pv = new QVBoxLayout(this);
    pv->setContentsMargins(0, 0, 0, 0);

    const auto edit = [valores](QWidget* pai, const char* nome, const char* campo, bool somenteLeitura = false) {
        auto* e = new QLineEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->setAlignment(Qt::AlignRight);
        db::bindEdit(e, valores, QString::fromLatin1(campo));
        if (somenteLeitura) {
            e->setProperty("somenteLeitura", true);
            e->setReadOnly(true);
            ui_common::pintaControle(e, ui_common::corSomenteLeitura());
        }
        return e;
    };
    const auto data = [valores](QWidget* pai, const char* nome, const char* campo) {
        auto* d = new QDateTimeEdit(pai);
        d->setObjectName(QString::fromLatin1(nome));
        d->setDisplayFormat(s("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        db::bindDateEdit(d, valores, QString::fromLatin1(campo));
        return d;
    };
    // A group of labelled controls, two pairs a line.
    struct Grupo {
        QGridLayout* g;
        QWidget* w;
        int n = 0;
        void add(const QString& rotulo, QWidget* campo)
        {
            const int linha = n / 2, coluna = (n % 2) * 2;
            g->addWidget(new QLabel(rotulo, w), linha, coluna);
            g->addWidget(campo, linha, coluna + 1);
            ++n;
        }
    };
    const auto grupo = [&](QWidget* pai, const char* titulo) {
        auto* box = new QGroupBox(s(titulo), pai);
        auto* g = new QGridLayout(box);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        return Grupo{g, box};
    };

    // Kind and principal.
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(s("Campo:"), this));
    cbxCampo = new ui_common::ListaRestrita(this);
    cbxCampo->setObjectName(s("cbxCampo"));
    cbxCampo->setMinimumContentsLength(18);
    db::bindLookupCombo(cbxCampo, valores, s("objeto_campo"), tipos, s("campo_objeto"), s("campo_display"));
    ui_common::pintaControle(cbxCampo, ui_common::corObrigatoria());
    topo->addWidget(cbxCampo, 1);
    topo->addWidget(new QLabel(s("Valor:"), this));
    edtValor = edit(this, "edtValor", "valor", true);
    topo->addWidget(edtValor, 1);
    topo->addWidget(new QLabel(s("Descrição:"), this));
    edtDescricao = new QLineEdit(this);
    edtDescricao->setObjectName(s("edtDescricao"));
    edtDescricao->setMaxLength(200);
    db::bindEdit(edtDescricao, valores, s("descricao"));
    topo->addWidget(edtDescricao, 2);
    pv->addLayout(topo);

    auto* colunas = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    colunas->addLayout(esquerda, 1);
    colunas->addLayout(direita, 1);
    pv->addLayout(colunas);

    Grupo correcao = grupo(this, "Correção");
    cbxMoeda = new ui_common::ListaRestrita(correcao.w);
    cbxMoeda->setObjectName(s("cbxMoeda"));
    cbxMoeda->setMinimumContentsLength(14);
    db::bindLookupCombo(cbxMoeda, valores, s("moeda_correcao"), moedas, s("Simbolo"), s("Descricao"));
    ui_common::pintaControle(cbxMoeda, ui_common::corObrigatoria());
    correcao.add(s("Índice:"), cbxMoeda);
    edtDtCorrecao = data(correcao.w, "edtDtCorrecao", "dt_correcao");
    correcao.add(s("Data Correção:"), edtDtCorrecao);
    edtValorCorrecao = edit(correcao.w, "edtValorCorrecao", "valor_correcao");
    correcao.add(s("Valor Correção:"), edtValorCorrecao);
    esquerda->addWidget(correcao.w);

    Grupo juros = grupo(this, "Juros");
    chkJurosManual = new QCheckBox(s("Juros Manual"), juros.w);
    chkJurosManual->setObjectName(s("chkJurosManual"));
    db::bindCheckBox(chkJurosManual, valores, s("juros_manual"), 1, 0);
    lblRegraJuros = new QLabel(juros.w);
    lblRegraJuros->setObjectName(s("lblRegraJuros"));
    juros.g->addWidget(chkJurosManual, 0, 0, 1, 2);
    juros.g->addWidget(lblRegraJuros, 0, 2, 1, 2);
    juros.n = 2;
    edtDtJuros = data(juros.w, "edtDtJuros", "dt_juros");
    juros.add(s("Data Juros:"), edtDtJuros);
    edtPercMesJuros = edit(juros.w, "edtPercMesJuros", "perc_mes_juros");
    juros.add(s("% Juros Mês:"), edtPercMesJuros);
    edtPercJuros = edit(juros.w, "edtPercJuros", "perc_juros", true);
    juros.add(s("% Juros:"), edtPercJuros);
    edtValorJuros = edit(juros.w, "edtValorJuros", "valor_juros");
    juros.add(s("Valor Juros:"), edtValorJuros);
    esquerda->addWidget(juros.w);

    Grupo multa = grupo(this, "Multa");
    edtDtMulta = data(multa.w, "edtDtMulta", "Dt_Multa");
    multa.add(s("Data Multa:"), edtDtMulta);
    edtPercMulta = edit(multa.w, "edtPercMulta", "perc_multa");
    multa.add(s("% Multa:"), edtPercMulta);
    edtValorMulta = edit(multa.w, "edtValorMulta", "valor_multa");
    multa.add(s("Valor Multa:"), edtValorMulta);
    edtDtJurosMulta = data(multa.w, "edtDtJurosMulta", "DtJurosMulta");
    multa.add(s("Data Juros (Multa):"), edtDtJurosMulta);
    edtPercMesJurosMulta = edit(multa.w, "edtPercMesJurosMulta", "PercMesJurosMulta");
    multa.add(s("% Juros Mês (Multa):"), edtPercMesJurosMulta);
    edtPercJurosMulta = edit(multa.w, "edtPercJurosMulta", "PercJurosMulta", true);
    multa.add(s("% Juros (Multa):"), edtPercJurosMulta);
    edtValorJurosMulta = edit(multa.w, "edtValorJurosMulta", "ValorJurosMulta");
    edtValorJurosMulta->setToolTip(s("Valor dos juros sobre a multa"));
    multa.add(s("Valor Juros (Multa):"), edtValorJurosMulta);
    direita->addWidget(multa.w);

    Grupo outros = grupo(this, "INSS, honorários e valores livres");
    edtPercInss = edit(outros.w, "edtPercInss", "perc_inss");
    outros.add(s("% INSS:"), edtPercInss);
    edtValorInss = edit(outros.w, "edtValorInss", "valor_inss", true);
    outros.add(s("Valor INSS:"), edtValorInss);
    edtPercHonorario = edit(outros.w, "edtPercHonorario", "perc_honorario");
    outros.add(s("% Honorários:"), edtPercHonorario);
    edtValorHonorario = edit(outros.w, "edtValorHonorario", "valor_honorario", true);
    outros.add(s("Valor Honorário:"), edtValorHonorario);
    edtValorLivre1 = edit(outros.w, "edtValorLivre1", "valor_livre_1");
    outros.add(s("Valor Livre 1:"), edtValorLivre1);
    edtValorLivre2 = edit(outros.w, "edtValorLivre2", "valor_livre_2");
    outros.add(s("Valor Livre 2:"), edtValorLivre2);
    direita->addWidget(outros.w);

    Grupo resultados = grupo(this, "Resultados");
    for (int n = 1; n <= 4; ++n) {
        const QByteArray nome = "edtFormulaCal" + QByteArray::number(n);
        const QByteArray campo = "formula_cal_" + QByteArray::number(n);
        QLineEdit* e = edit(resultados.w, nome.constData(), campo.constData(), true);
        edtResultados << e;
        resultados.add(s("Fórmula ") + QString::number(n) + s(":"), e);
    }
    edtValorCorrigido = edit(resultados.w, "edtValorCorrigido", "valor_corrigido", true);
    // While editing these two show "*" in place of each character.
    for (QLineEdit* e : {edtValorCorrecao, edtValorCorrigido})
        e->setStyleSheet(e->styleSheet() + s(" QLineEdit { lineedit-password-character: 42; }"));
    QFont f = edtValorCorrigido->font();
    f.setBold(true);
    edtValorCorrigido->setFont(f);
    resultados.add(s("Valor Corrigido:"), edtValorCorrigido);
    esquerda->addWidget(resultados.w);
    esquerda->addStretch(1);
    direita->addStretch(1);
}

} // namespace lavrix::folders
