#include "folders/objects/painelcamposobjeto.h"

#include "folders/screen/botoespainelaba.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/listarestrita.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace lavrix::folders {

using ::lavrix::text::s;

PainelCamposObjeto::PainelCamposObjeto(db::RecordSet* obj, const Listas& listas, QWidget* parent) : QWidget(parent)
{
    QWidget* campos = this;
    setObjectName(s("pnlCamposObjeto"));
    auto* g = new QGridLayout(campos);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(6);
    const auto rotulo = [&](const char* t, int linha, int coluna) {
        auto* l = new QLabel(s(t), campos);
        g->addWidget(l, linha, coluna);
        return l;
    };
    const auto comLimpa = [&](QWidget* w, QPushButton* limpa, int linha, int coluna, int colunas = 1) {
        CampoComBotoes(g, w, {limpa}, linha, coluna, colunas);
    };
    const auto lista = [&](const char* nome) {
        auto* c = new ui_common::ListaRestrita(campos);
        c->setObjectName(QString::fromLatin1(nome));
        c->setMinimumContentsLength(14);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        return c;
    };
    const auto edit = [&](const char* nome, const char* campo) {
        auto* e = new QLineEdit(campos);
        e->setObjectName(QString::fromLatin1(nome));
        db::bindEdit(e, obj, QString::fromLatin1(campo));
        return e;
    };
    const auto data = [&](const char* nome, const char* campo, const char* formato) {
        auto* d = new QDateTimeEdit(campos);
        d->setObjectName(QString::fromLatin1(nome));
        d->setDisplayFormat(s(formato));
        d->setCalendarPopup(true);
        db::bindDateEdit(d, obj, QString::fromLatin1(campo));
        return d;
    };
    const auto limpaCampo = [this](QPushButton* b, const char* campo) {
        ui::conecta(b, &QPushButton::clicked, this, [this, campo] { emit limpar(s(campo)); });
    };

    rotulo("Possibilidade de perda:", 0, 0);
    cbxPSucessoObj = lista("cbxPSucessoObj");
    db::bindLookupCombo(cbxPSucessoObj, obj, s("Psucesso_O"), listas.psucesso, s("Codigo"), s("Codigo"));
    SB_Limpa_PSucesso = BotaoPequeno("SB_Limpa_PSucesso", campos);
    comLimpa(cbxPSucessoObj, SB_Limpa_PSucesso, 0, 1);
    limpaCampo(SB_Limpa_PSucesso, "Psucesso_O");

    rotulo("Parte:", 0, 2);
    cbxParteObjeto = new QComboBox(campos);
    cbxParteObjeto->setObjectName(s("cbxParteObjeto"));
    cbxParteObjeto->addItems({s("Cliente"), s("Outra Parte")});
    db::bindComboBox(cbxParteObjeto, obj, s("parte_objeto"));
    auto* SB_Limpa_Parte = BotaoPequeno("SB_Limpa_Parte", campos);
    comLimpa(cbxParteObjeto, SB_Limpa_Parte, 0, 3);
    ui::conecta(SB_Limpa_Parte, &QPushButton::clicked, this, [this] {
        emit limpar(s("parte_objeto"));
        cbxParteObjeto->setCurrentIndex(-1);
    });
    auto* lblOutraParte = rotulo("Outra parte:", 1, 0);
    cbxOutraParteObj = lista("cbxOutraParteObj");
    db::bindLookupCombo(cbxOutraParteObj, obj, s("Id_OutraParte_Pasta"), listas.outrasPartes, s("Id"), s("Descricao"));
    auto* SB_Limpa_OutraParte = BotaoPequeno("SB_Limpa_OutraParte", campos);
    comLimpa(cbxOutraParteObj, SB_Limpa_OutraParte, 1, 1, 3);
    limpaCampo(SB_Limpa_OutraParte, "Id_OutraParte_Pasta");
    for (QWidget* w : {static_cast<QWidget*>(lblOutraParte), static_cast<QWidget*>(cbxOutraParteObj),
                       static_cast<QWidget*>(SB_Limpa_OutraParte)}) {
        w->setProperty("outraParte", true);
        w->setVisible(false);
    }

    rotulo("Índice de correção:", 2, 0);
    cbxMoedaObj = lista("cbxMoedaObj");
    db::bindLookupCombo(cbxMoedaObj, obj, s("moeda_correcao"), listas.moedas, s("Simbolo"), s("Descricao"));
    SB_Limpa_Moeda = BotaoPequeno("SB_Limpa_Moeda", campos);
    comLimpa(cbxMoedaObj, SB_Limpa_Moeda, 2, 1);
    limpaCampo(SB_Limpa_Moeda, "moeda_correcao");
    rotulo("Data Ref.:", 2, 2);
    edtDtRefValor = data("edtDtRefValor", "Dt_RefValor", "dd/MM/yyyy HH:mm");
    SB_Limpa_DtRef = BotaoPequeno("SB_Limpa_DtRef", campos);
    comLimpa(edtDtRefValor, SB_Limpa_DtRef, 2, 3);
    limpaCampo(SB_Limpa_DtRef, "Dt_RefValor");

    int linha = 3;
    // Each amount of a value kind has its detail button (the entries dialog
    // for that kind) beside it.
    const auto valor = [&](const char* legenda, const char* nome, const char* campo, int coluna, bool travado,
                           const char* detalhe = nullptr, const char* dica = nullptr) {
        rotulo(legenda, linha, coluna);
        QLineEdit* e = edit(nome, campo);
        e->setAlignment(Qt::AlignRight);
        (travado ? valores : valoresLivres) << e;
        QPushButton* b = nullptr;
        if (detalhe) {
            b = new QPushButton(s("..."), campos);
            b->setObjectName(QString::fromLatin1(detalhe));
            b->setFixedWidth(28);
            b->setToolTip(s(dica));
            detalhes << b;
            const QString kind = QString::fromLatin1(campo);
            ui::conecta(b, &QPushButton::clicked, this, [this, kind] { emit detalheValor(kind); });
        }
        comLimpa(e, b, linha, coluna + 1);
        return e;
    };
    valor("Valor Objeto:", "edtValorObj", "ValorObj", 0, true, "SB_Det_Valor", "Detalhes do valor");
    valor("Valor Provável:", "edtValorPObj", "ValorPObj", 2, true, "SB_Det_ValorProvavel", "Detalhes do valor provável");
    ++linha;
    valor("Valor Arbitrado:", "edtValorCond_O", "ValorCond_O", 0, true, "SB_Det_ValorArbitrado",
          "Detalhes do valor arbitrado");
    valor("Valor Final:", "edtValorFinal_O", "ValorFinal_O", 2, true, "SB_Det_ValorFinal", "Detalhes do valor final");
    ++linha;
    valor("Valor Provável Atual:", "edtValorPObj_Atual", "ValorPObj_Atual", 0, false, "SB_Det_ValorProvavel_Atual",
          "Detalhes do valor provável");
    valor("Valor Provisão:", "edtValorProvisao", "ValorProvisao", 2, false);
    ++linha;
    valor("Valor Sentença:", "edtValorSentenca", "ValorSetencaObj", 0, false, "btnValorSentenca",
          "Detalhes do valor sentença");
    valor("Valor Acórdão:", "edtValorAcordao", "ValorAcordaoObj", 2, false, "btnValorAcordao",
          "Detalhes do valor acórdão");
    ++linha;
    // The object's value corrected by its index, computed on request.
    rotulo("Valor corrigido:", linha, 0);
    edtValorCorrigidoObj = new QLineEdit(campos);
    edtValorCorrigidoObj->setObjectName(s("edtValorCorrigidoObj"));
    edtValorCorrigidoObj->setReadOnly(true);
    edtValorCorrigidoObj->setAlignment(Qt::AlignRight);
    edtValorCorrigidoObj->setToolTip(s("Valor Corrigido Objeto (87)"));
    edtValorCorrigidoObj->setAccessibleName(s("Valor Corrigido Objeto (87)"));
    SpeedButton68 = new QPushButton(s("="), campos);
    SpeedButton68->setObjectName(s("SpeedButton68"));
    SpeedButton68->setFixedWidth(28);
    SpeedButton68->setToolTip(s("Calcular o valor corrigido"));
    ui::conecta(SpeedButton68, &QPushButton::clicked, this, [this] { emit calculaCorrigido(); });
    comLimpa(edtValorCorrigidoObj, SpeedButton68, linha, 1);
    rotulo("CDA:", linha, 2);
    edtCDA = edit("edtCDA", "CDA");
    g->addWidget(edtCDA, linha, 3);
    ++linha;
    // How the value is made: typed, or a percentage of other objects.
    auto* caixaPercentual = new QGroupBox(campos);
    caixaPercentual->setObjectName(s("gbValorPercent"));
    auto* hp = new QHBoxLayout(caixaPercentual);
    hp->setContentsMargins(6, 2, 6, 2);
    auto* rgValorPercent = new QWidget(caixaPercentual);
    rgValorPercent->setObjectName(s("rgValorPercent"));
    auto* hr = new QHBoxLayout(rgValorPercent);
    hr->setContentsMargins(0, 0, 0, 0);
    auto* grupo = new QButtonGroup(this);
    rbValor = new QRadioButton(s("Valor"), rgValorPercent);
    rbValor->setObjectName(s("rgValorPercent_Valor"));
    rbPercentual = new QRadioButton(s("Percentual"), rgValorPercent);
    rbPercentual->setObjectName(s("rgValorPercent_Percentual"));
    grupo->addButton(rbValor, 0);
    grupo->addButton(rbPercentual, 1);
    hr->addWidget(rbValor);
    hr->addWidget(rbPercentual);
    ui::conecta(rbValor, &QRadioButton::clicked, this, [this](bool) { emit valorPercentual(0); });
    ui::conecta(rbPercentual, &QRadioButton::clicked, this, [this](bool) { emit valorPercentual(1); });
    hp->addWidget(rgValorPercent);
    hp->addWidget(new QLabel(s("Percentual:"), caixaPercentual));
    edtPercentual = new QLineEdit(caixaPercentual);
    edtPercentual->setObjectName(s("edtPercentual"));
    db::bindEdit(edtPercentual, obj, s("Percentual"));
    edtPercentual->setAlignment(Qt::AlignRight);
    edtPercentual->setMaximumWidth(90);
    hp->addWidget(edtPercentual);
    btnVinculaObjetos = new QPushButton(s("Seleção de objetos"), caixaPercentual);
    btnVinculaObjetos->setObjectName(s("btnVinculaObjetos"));
    btnVinculaObjetos->setToolTip(s("Seleciona objetos dessa pasta que possuem valores para compor o valor deste objeto, "
                                    "através do percentual"));
    btnVinculaObjetos->setEnabled(false);
    ui::conecta(btnVinculaObjetos, &QPushButton::clicked, this, [this] { emit vinculaObjetos(); });
    hp->addWidget(btnVinculaObjetos);
    hp->addStretch(1);
    g->addWidget(caixaPercentual, linha, 0, 1, 4);
    ++linha;
    auto* lblDataObjeto = rotulo("Data do Objeto:", linha, 0);
    edtDataObjeto = data("edtDataObjeto", "Data_Objeto", "dd/MM/yyyy");
    g->addWidget(edtDataObjeto, linha, 1);
    lblDataObjeto->setVisible(false);
    edtDataObjeto->setVisible(false);
    chkConfirmacao = new QCheckBox(s("Confirmação"), campos);
    chkConfirmacao->setObjectName(s("chkConfirmacao"));
    db::bindCheckBox(chkConfirmacao, obj, s("Confirmacao"), 1, 0);
    chkConfirmacao->setVisible(false);
    g->addWidget(chkConfirmacao, linha, 2);
    ++linha;
    rotulo("Descrição do Objeto (Texto):", linha, 0);
    memDescricaoObj = new QPlainTextEdit(campos);
    memDescricaoObj->setObjectName(s("memDescricaoObj"));
    memDescricaoObj->setMaximumHeight(70);
    db::bindMemo(memDescricaoObj, obj, s("DescricaoObj"));
    g->addWidget(memDescricaoObj, linha, 1, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
}

} // namespace lavrix::folders
