#include "registries/screens/paineisunidade.h"

#include "registries/data/unidadedados.h"
#include "registries/rules/unidade_regras.h"
#include "registries/screens/controlesunidade.h"
#include "ui_common/campocpfcnpj.h"
#include "ui_common/vinculomovimentacao.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/localsettings.h"
#include "core/routines/safesave.h"
#include "core/services/provedornfse.h"
#include "core/session.h"
#include "platform/crypto/secretbox.h"
#include "platform/dataset/fieldlink.h"
#include "platform/money/currency.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rename/trocacodigoregistros.h"
#include "registries/rules/consistegrupo.h"
#include "registries/rules/tabelasnfse.h"
#include "registries/rules/usoscodigo.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace lavrix::registries {

namespace undc = unidade_tela;

// ---------------------------------------------------------------- rates

PainelAliquotasUnidade::PainelAliquotasUnidade(db::RecordSet* unidade, QWidget* parent) : QWidget(parent), qry(unidade)
{
    setObjectName(QStringLiteral("tsAliquotas"));
    auto* l = new QGridLayout(this);
    const QStringList impostos{QStringLiteral("ISS"), QStringLiteral("IRRF"), QStringLiteral("CSLL"),
                               QStringLiteral("COFINS"), QStringLiteral("PIS"), QStringLiteral("INSS")};
    for (int i = 0; i < impostos.size(); ++i) l->addWidget(undc::rotulo(this, impostos[i] + QStringLiteral(" (%)")), 0, i + 1);
    const QStringList linhas{QStringLiteral("Alíquota Retenções  :"), QStringLiteral(" Alíquota Impostos :"),
                             QStringLiteral(" Alíquota Impostos Cliente Exterior:")};
    for (int linha = 0; linha < 3; ++linha) {
        l->addWidget(undc::rotulo(this, linhas[linha]), linha + 1, 0);
        for (int i = 0; i < impostos.size(); ++i) {
            const QString t = impostos[i];
            const QString campo = linha == 0   ? QStringLiteral("aliquota_") + t.toLower()
                                  : linha == 1 ? QStringLiteral("aliquota_") + t.toLower() + QStringLiteral("_padrao")
                                               : QStringLiteral("CliExtrAliqt%1Padrao").arg(t);
            // The foreign-client rates check what is typed when the edit is
            // left: a text that is no number keeps the former value.
            QLineEdit* e = undc::edit(this, QStringLiteral("edt") + campo, linha == 2 ? nullptr : qry, campo);
            l->addWidget(e, linha + 1, i + 1);
            if (linha == 2) {
                e->setProperty("campo", campo);
                edtsAliquotaExterior << e;
            }
        }
    }
    l->addWidget(undc::caixa(this, QStringLiteral("chkUsarAliquotaUnidade"),
                       QStringLiteral("Usar essas alíquotas para cálculo de CPR e NFSe"), qry,
                       QStringLiteral("usar_aliquota_unidade")),
                 4, 0, 1, 4);
    l->addWidget(undc::caixa(this, QStringLiteral("chkDestaqueImpostos"), QStringLiteral("Destacar impostos na NFSe"), qry,
                       QStringLiteral("destaque_impostos")),
                 4, 4, 1, 3);
    auto* ibpt = new QGroupBox(QStringLiteral(" Tributo - IBPT "), this);
    ibpt->setObjectName(QStringLiteral("gbIBPT"));
    auto* li = new QGridLayout(ibpt);
    li->addWidget(undc::caixa(ibpt, QStringLiteral("chkIBPTAtivo"), QStringLiteral("Ativo"), qry, QStringLiteral("IBPTAtivo")), 0, 0);
    li->addWidget(undc::rotulo(ibpt, QStringLiteral("Percentual (%)")), 0, 1);
    li->addWidget(undc::edit(ibpt, QStringLiteral("edtIBPTPercentual"), qry, QStringLiteral("IBPTPercentual")), 0, 2);
    li->addWidget(undc::rotulo(ibpt, QStringLiteral("Mensagem")), 1, 0);
    li->addWidget(undc::edit(ibpt, QStringLiteral("edtIBPTMensagem"), qry, QStringLiteral("IBPTMensagem"), 200), 1, 1, 1, 2);
    l->addWidget(ibpt, 5, 0, 1, 7);
    l->addWidget(undc::rotulo(this, QStringLiteral("Informe os sócios desta Unidade, para geração da NFS-e")), 6, 0, 1, 7);
    auto* socios = new QPlainTextEdit(this);
    socios->setObjectName(QStringLiteral("memoSocios"));
    db::bindMemo(socios, qry, QStringLiteral("Rps_Socios"));
    l->addWidget(socios, 7, 0, 1, 7);
    l->setRowStretch(7, 1);

    for (QLineEdit* e : edtsAliquotaExterior)
        ui::conecta(e, &QLineEdit::editingFinished, this, [this, e] {
            if (!qry->isActive() || (qry->isEmpty() && !qry->isEditing())) return;
            const QString campo = e->property("campo").toString();
            const QString t = e->text().trimmed();
            const std::optional<Currency> lido = t.isEmpty() ? std::optional<Currency>(Currency()) : Currency::parseBr(t);
            const bool ok = lido.has_value();
            const double v = ok ? lido->toDouble() : 0.0;
            if (!ok) {
                ui::information(QStringLiteral("Caracterer inválido, favor informar somente números válidos."));
                mostraAliquotasExterior();
                return;
            }
            const QVariant novo = t.isEmpty() ? QVariant() : QVariant(v);
            const QVariant atual = qry->value(campo);
            if (novo.isNull() == atual.isNull() && (novo.isNull() || qFuzzyCompare(1.0 + v, 1.0 + atual.toDouble()))) return;
            if (!qry->isEditing()) qry->edit();
            qry->setValue(campo, novo);
        });
}


void PainelAliquotasUnidade::mostraAliquotasExterior()
{
    const bool temUnidade = qry->isActive() && (!qry->isEmpty() || qry->isEditing());
    for (QLineEdit* e : edtsAliquotaExterior) {
        const QVariant v = temUnidade ? qry->value(e->property("campo").toString()) : QVariant();
        e->setText(v.isNull() ? QString() : Currency::fromVariant(v).toBr(2));
    }
}

// ---------------------------------------------------------------- other settings

PainelOutrasConfigUnidade::PainelOutrasConfigUnidade(db::RecordSet* unidade, db::RecordSet* municipios,
                                                     const CriaCampoSegredo& campoSegredo, QWidget* parent)
    : QWidget(parent), qry(unidade)
{
    setObjectName(QStringLiteral("tsOutrasConfig"));
    auto* l = new QGridLayout(this);
    QWidget* p = this;
    chkUsarRpsAutomatico = undc::caixa(p, QStringLiteral("chkUsarRpsAutomatico"),
                                 QStringLiteral("Usar os dados desta unidade automaticamente"), qry,
                                 QStringLiteral("usar_rps_automatico"));
    l->addWidget(chkUsarRpsAutomatico, 0, 0, 1, 2);
    l->addWidget(undc::rotulo(p, QStringLiteral("Código do município")), 1, 0);
    cbMunicipio = new QComboBox(p);
    cbMunicipio->setObjectName(QStringLiteral("cbMunicipio"));
    db::bindLookupCombo(cbMunicipio, qry, QStringLiteral("codigo_municipio"), municipios, QStringLiteral("codigo"),
                        QStringLiteral("nome"));
    l->addWidget(cbMunicipio, 1, 1);
    l->addWidget(undc::rotulo(p, QStringLiteral("Inscrição Municipal")), 1, 2);
    edtInscricaoM = undc::edit(p, QStringLiteral("edtInscricaoM"), qry, QStringLiteral("inscricaom"), 20);
    l->addWidget(edtInscricaoM, 1, 3);
    l->addWidget(undc::rotulo(p, QStringLiteral("Último RPS")), 2, 0);
    edtUltRps = undc::edit(p, QStringLiteral("edtUltRps"), qry, QStringLiteral("nfse_ult_rps"), 50);
    edtUltRps->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtUltRps));
    l->addWidget(edtUltRps, 2, 1);
    l->addWidget(undc::rotulo(p, QStringLiteral("Último Lote")), 2, 2);
    l->addWidget(undc::edit(p, QStringLiteral("edtUltLote"), qry, QStringLiteral("nfse_ult_lote"), 50), 2, 3);
    l->addWidget(undc::rotulo(p, QStringLiteral("E-mail NFSe Prestador")), 3, 0);
    l->addWidget(undc::edit(p, QStringLiteral("edtEmailPrestador"), qry, QStringLiteral("nfse_email_prestador"), 50), 3, 1);
    l->addWidget(undc::rotulo(p, QStringLiteral("Série NF")), 3, 2);
    QLineEdit* serie = undc::edit(p, QStringLiteral("edtSerie"), qry, QStringLiteral("nfse_Serie"), 5);
    ui::conecta(serie, &QLineEdit::textEdited, this, [serie](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = serie->cursorPosition();
            serie->setText(t.toUpper());
            serie->setCursorPosition(pos);
        }
    });
    l->addWidget(serie, 3, 3);

    l->addWidget(undc::rotulo(p, QStringLiteral("Caminho XML :")), 4, 0);
    edtPathXml = undc::edit(p, QStringLiteral("edtPathXml"), qry, QStringLiteral("nfse_path_xml"), 255);
    btnPathXml = criaBotao(p, QStringLiteral("btnPathXml"), QStringLiteral("..."));
    auto* lx = new QHBoxLayout;
    lx->addWidget(edtPathXml, 1);
    lx->addWidget(btnPathXml);
    l->addLayout(lx, 4, 1, 1, 3);

    auto segredo = [&campoSegredo, p](const QString& campo, const QString& nome) { return campoSegredo(p, campo, nome); };
    l->addWidget(undc::rotulo(p, QStringLiteral("Senha de acesso : "), QStringLiteral("lblSenhaAcesso")), 5, 0);
    l->addWidget(segredo(QStringLiteral("nfse_senha_acesso"), QStringLiteral("edtSenhaAcesso")), 5, 1);
    l->addWidget(undc::rotulo(p, QStringLiteral("Frase de Secreta"), QStringLiteral("lblFraseSecreta")), 5, 2);
    l->addWidget(segredo(QStringLiteral("nfse_frase_secreta"), QStringLiteral("edtFraseSecreta")), 5, 3);
    l->addWidget(undc::rotulo(p, QStringLiteral("Nº Certificado Dígital")), 6, 0);
    edtNumCertificado = undc::edit(p, QStringLiteral("edtNumCertificado"), qry, QStringLiteral("nfse_num_certificado"), 200);
    l->addWidget(edtNumCertificado, 6, 1);
    l->addWidget(undc::rotulo(p, QStringLiteral("Senha Certificado ( A1 )")), 6, 2);
    l->addWidget(segredo(QStringLiteral("nfse_num_certificado_senha"), QStringLiteral("edtSenhaCertificado")), 6, 3);
    btnCertificado = criaBotao(p, QStringLiteral("btnCertificado"), QStringLiteral("Selecionar Certificado Dígital"));
    btnCertificadoLocal =
        criaBotao(p, QStringLiteral("btnCertificadoLocal"), QStringLiteral("Salvar número do certificado na máquina local"));
    auto* lc = new QHBoxLayout;
    lc->addWidget(btnCertificado);
    lc->addWidget(btnCertificadoLocal);
    lc->addStretch(1);
    l->addLayout(lc, 7, 0, 1, 4);

    l->addWidget(undc::rotulo(p, QStringLiteral("Tipo Serviço")), 8, 0);
    cbTipoServico = new QComboBox(p);
    cbTipoServico->setObjectName(QStringLiteral("cbTipoServico"));
    db::bindComboBox(cbTipoServico, qry, QStringLiteral("nfse_tipo_servico"));
    l->addWidget(cbTipoServico, 8, 1, 1, 3);
    l->addWidget(undc::rotulo(p, QStringLiteral("CNAE")), 9, 0);
    cbCNAE = new QComboBox(p);
    cbCNAE->setObjectName(QStringLiteral("cbCNAE"));
    db::bindComboBox(cbCNAE, qry, QStringLiteral("nfse_codigo_cnae"));
    l->addWidget(cbCNAE, 9, 1, 1, 3);
    l->addWidget(undc::rotulo(p, QStringLiteral("Tributação do município ( CTISS )")), 10, 0);
    cbCTISS = new QComboBox(p);
    cbCTISS->setObjectName(QStringLiteral("cbCTISS"));
    l->addWidget(cbCTISS, 10, 1);
    l->addWidget(undc::edit(p, QStringLiteral("edtTributacao"), qry, QStringLiteral("nfse_tributacao"), 50), 10, 2, 1, 2);
    ui::conecta(cbCTISS, &QComboBox::activated, this, [this](int i) {
        if (!qry->isActive() || i < 0) return;
        if (!qry->isEditing()) qry->edit();
        qry->setValue(QStringLiteral("nfse_tributacao"), cbCTISS->itemText(i));
    });

    gbNaturezaPadrao = undc::grupo(p, QStringLiteral("gbNaturezaPadrao"), QStringLiteral(" Natureza da Operação "),
                             undc::combo(p, QStringLiteral("cbNaturezaPadrao"), undc::kNaturezaPadrao, qry, QStringLiteral("nfse_natureza_operacao")));
    gbNaturezaLista2 = undc::grupo(p, QStringLiteral("gbNaturezaLista2"), QStringLiteral(" Natureza da Operação "),
                             undc::combo(p, QStringLiteral("cbNaturezaLista2"), undc::kNaturezaLista2, qry, QStringLiteral("nfse_natureza_operacao")));
    gbNaturezaSP = undc::grupo(p, QStringLiteral("gbNaturezaSP"), QStringLiteral(" Natureza da Operação "),
                         undc::combo(p, QStringLiteral("cbNaturezaSP"), undc::kNaturezaSP, qry, QStringLiteral("nfse_natureza_operacao")));
    gbNaturezaDSF = undc::grupo(p, QStringLiteral("gbNaturezaDSF"), QStringLiteral(" Natureza da Operação "),
                          undc::combo(p, QStringLiteral("cbNaturezaDSF"), undc::kNaturezaDSF, qry, QStringLiteral("nfse_natureza_operacao")));
    cbRegimePadrao = undc::combo(p, QStringLiteral("cbRegimePadrao"), undc::kRegimePadrao, qry, QStringLiteral("nfse_regime_tributacao"));
    gbRegimePadrao = undc::grupo(p, QStringLiteral("gbRegimePadrao"), QStringLiteral("Regime Especial de Tributação"), cbRegimePadrao);
    gbRegimeDSF = undc::grupo(p, QStringLiteral("gbRegimeDSF"), QStringLiteral("Regime Especial de Tributação"),
                        undc::combo(p, QStringLiteral("cbRegimeDSF"), undc::kRegimeDSF, qry, QStringLiteral("nfse_regime_tributacao")));
    gbOptante = undc::grupo(p, QStringLiteral("gbOptante"), QStringLiteral(" Optante pelo Simples "),
                      undc::combo(p, QStringLiteral("cbOptante"), undc::kSimNao, qry, QStringLiteral("nfse_optante_simples")));
    gbOptanteSP = undc::grupo(p, QStringLiteral("gbOptanteSP"), QStringLiteral(" Optante pelo Simples "),
                        undc::combo(p, QStringLiteral("cbOptanteSP"), undc::kOptanteSP, qry, QStringLiteral("nfse_optante_simples")));
    gbIncentivoFiscal = undc::grupo(p, QStringLiteral("gbIncentivoFiscal"), QStringLiteral(" Incentivo Fiscal "),
                              undc::combo(p, QStringLiteral("cbIncentivoFiscal"), undc::kSimNao, qry, QStringLiteral("nfse_incentivo_fiscal")));
    gbIncentivoCultural = undc::grupo(p, QStringLiteral("gbIncentivoCultural"), QStringLiteral(" Incentivo Cultural"),
                                undc::combo(p, QStringLiteral("cbIncentivoCultural"), undc::kSimNao, qry, QStringLiteral("nfse_incentivo_cultural")));
    QGroupBox* tipo = undc::grupo(p, QStringLiteral("gbTipoRps"), QStringLiteral(" Tipo "),
                            undc::combo(p, QStringLiteral("cbTipoRps"), undc::kTipoRps, qry, QStringLiteral("nfse_tipo_rps")));
    auto* lg = new QGridLayout;
    lg->addWidget(tipo, 0, 0);
    for (QGroupBox* g : {gbNaturezaPadrao, gbNaturezaLista2, gbNaturezaSP, gbNaturezaDSF}) lg->addWidget(g, 0, 1);
    for (QGroupBox* g : {gbRegimePadrao, gbRegimeDSF}) lg->addWidget(g, 1, 0);
    chkSociedadeProfSemIss = undc::caixa(p, QStringLiteral("chkSociedadeProfSemIss"), QStringLiteral("Optante por S/ ISS"), qry,
                                   QStringLiteral("SociedadeProfSemIss"));
    lg->addWidget(chkSociedadeProfSemIss, 1, 1);
    lg->addWidget(gbOptante, 2, 0);
    lg->addWidget(gbOptanteSP, 2, 0);
    lg->addWidget(gbIncentivoFiscal, 2, 1);
    lg->addWidget(gbIncentivoCultural, 3, 0);
    auto* opcoes = new QVBoxLayout;
    opcoes->addWidget(undc::caixa(p, QStringLiteral("chkGerarLogXml"), QStringLiteral("Gerar log XML"), qry,
                            QStringLiteral("nfse_gerar_log_xml")));
    opcoes->addWidget(undc::caixa(p, QStringLiteral("chkAlteraTLS"), QStringLiteral("Permite alterar TLS da máquina"), qry,
                            QStringLiteral("AlteraTLS")));
    lg->addLayout(opcoes, 3, 1);
    l->addLayout(lg, 11, 0, 1, 4);
    chkSociedadeProfSemIss->setEnabled(false);
    chkSociedadeProfSemIss->setVisible(false);
    ui::conecta(cbRegimePadrao, &QComboBox::activated, this, [this](int i) {
        if (!qry->isEditing()) return;
        const bool tres = cbRegimePadrao->itemData(i).toInt() == 3;
        chkSociedadeProfSemIss->setEnabled(tres);
        if (!tres) qry->setValue(QStringLiteral("SociedadeProfSemIss"), 0);
    });

    auto* logo = new QGroupBox(QStringLiteral("Arquivo com a logomarca a ser impressa na NFS-e"), p);
    logo->setObjectName(QStringLiteral("gbLogomarca"));
    auto* ll = new QGridLayout(logo);
    edtLogomarca = undc::edit(logo, QStringLiteral("edtLogomarca"), qry, QStringLiteral("rps_Logomarca"), 250);
    edtLogomarca->setReadOnly(true);
    btnLogomarca = criaBotao(logo, QStringLiteral("btnLogomarca"), QStringLiteral("..."));
    btnApagaLogomarca = criaBotao(logo, QStringLiteral("btnApagaLogomarca"), QStringLiteral("Apagar logomarca"));
    imgLogomarca = new QLabel(logo);
    imgLogomarca->setObjectName(QStringLiteral("imgLogomarca"));
    imgLogomarca->setFixedSize(161, 75);
    imgLogomarca->setFrameShape(QFrame::Box);
    ll->addWidget(edtLogomarca, 0, 0);
    ll->addWidget(btnLogomarca, 0, 1);
    ll->addWidget(btnApagaLogomarca, 0, 2);
    ll->addWidget(imgLogomarca, 1, 0);
    ll->addWidget(undc::rotulo(logo, QStringLiteral("Resolução da Logomarca deve ser 161 X 75 pixels")), 1, 1, 1, 2);
    l->addWidget(logo, 12, 0, 1, 4);
    l->setRowStretch(13, 1);
    l->setColumnStretch(1, 1);
    l->setColumnStretch(3, 1);

    ui::conecta(btnPathXml, &QPushButton::clicked, this, [this] {
        if (!qry->isActive()) return;
        if (!qry->isEditing()) qry->edit();
        const QString pasta = ui::prompts().chooseFolder(
            QStringLiteral("Selecione uma pasta onde serão gravados os arquivos XML"), edtPathXml->text());
        if (!pasta.isEmpty()) qry->setValue(QStringLiteral("nfse_path_xml"), pasta);
    });
    ui::conecta(btnLogomarca, &QPushButton::clicked, this, [this] {
        if (!qry->isActive()) return;
        if (!qry->isEditing()) qry->edit();
        const QString arquivo = ui::prompts().openFile(QStringLiteral("Imagem Para Impressão NFs-E"), QDir::rootPath(),
                                                       QStringLiteral("Imagens (*.bmp *.jpg *.jpeg *.png *.gif)"));
        if (arquivo.isEmpty()) return;
        qry->setValue(QStringLiteral("rps_Logomarca"), arquivo);
        mostraLogomarca();
    });
    ui::conecta(btnApagaLogomarca, &QPushButton::clicked, this, [this] {
        if (!qry->isActive()) return;
        if (!qry->isEditing()) qry->edit();
        qry->setValue(QStringLiteral("rps_Logomarca"), QVariant());
        imgLogomarca->clear();
    });
}

void PainelOutrasConfigUnidade::mostraLogomarca()
{
    const QString arquivo =
        qry->isActive() && !qry->isEmpty() ? qry->value(QStringLiteral("rps_Logomarca")).toString() : QString();
    QPixmap imagem;
    if (!arquivo.isEmpty() && QFileInfo::exists(arquivo)) imagem.load(arquivo);
    if (imagem.isNull()) imgLogomarca->clear();
    else imgLogomarca->setPixmap(imagem.scaled(imgLogomarca->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// ---------------------------------------------------------------- associations

PainelAssocUnidade::PainelAssocUnidade(db::RecordSet* unidade, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsAssocServico"));
    qryAssoc = new db::RecordSet(this);
    qryAssoc->setObjectName(QStringLiteral("qryAssoc"));
    ConfiguraAssociacoesUnidade(qryAssoc);
    db::RecordSet* qry = unidade;
    qryAssoc->onNewRecord = [qry](db::RecordSet& r) {
        r.setValue(QStringLiteral("codigo_unidade"), qry->value(QStringLiteral("Codigo")));
        r.setValue(QStringLiteral("mostra_valor_cpr"), 0);
    };
    qryAssoc->beforePost = [](db::RecordSet& r) {
        if (!AssociacaoTemEscolha(r)) {
            ui::warning(QStringLiteral("Favor selecionar alguma das opções antes de salvar !"));
            throw ui::Abort();
        }
    };

    auto* l = new QGridLayout(this);
    gridAssoc = undc::tabela(this, QStringLiteral("gridAssoc"), qryAssoc,
                       {QStringLiteral("codigo_tipo_lan"), QStringLiteral("DescricaoTipoLan"), QStringLiteral("codigo_servico_nfse"),
                        QStringLiteral("codigo_cnae_nfse"), QStringLiteral("codigo_ctiss")});
    l->addWidget(gridAssoc, 0, 0, 1, 4);
    QWidget* p = this;
    l->addWidget(undc::rotulo(p, QStringLiteral("Tipo de Lançamento")), 1, 0);
    edtAssocTipoLan = undc::edit(p, QStringLiteral("edtAssocTipoLan"), qryAssoc, QStringLiteral("codigo_tipo_lan"), 50);
    l->addWidget(edtAssocTipoLan, 1, 1);
    btnLocalizarTipoLan = criaBotao(p, QStringLiteral("btnLocalizarTipoLan"), QStringLiteral("Localizar Tipo de Lançamento"));
    l->addWidget(btnLocalizarTipoLan, 1, 2);
    l->addWidget(undc::rotulo(p, QStringLiteral("Tipo Serviço")), 2, 0);
    cbAssocServico = new QComboBox(p);
    cbAssocServico->setObjectName(QStringLiteral("cbAssocServico"));
    db::bindComboBox(cbAssocServico, qryAssoc, QStringLiteral("codigo_servico_nfse"));
    l->addWidget(cbAssocServico, 2, 1, 1, 3);
    l->addWidget(undc::rotulo(p, QStringLiteral("CNAE")), 3, 0);
    cbAssocCNAE = new QComboBox(p);
    cbAssocCNAE->setObjectName(QStringLiteral("cbAssocCNAE"));
    db::bindComboBox(cbAssocCNAE, qryAssoc, QStringLiteral("codigo_cnae_nfse"));
    l->addWidget(cbAssocCNAE, 3, 1, 1, 3);
    l->addWidget(undc::rotulo(p, QStringLiteral("CTISS")), 4, 0);
    cbAssocCTISS = new QComboBox(p);
    cbAssocCTISS->setObjectName(QStringLiteral("cbAssocCTISS"));
    l->addWidget(cbAssocCTISS, 4, 1);
    l->addWidget(undc::edit(p, QStringLiteral("edtAssocCTISS"), qryAssoc, QStringLiteral("codigo_ctiss"), 50), 4, 2);
    l->addWidget(undc::rotulo(p, QStringLiteral("Descrição do Serviço ( Descrição que irá aparecer na NF para o tipo de "
                                          "lançamento selecionado acima )")),
                 5, 0, 1, 4);
    auto* memo = new QPlainTextEdit(p);
    memo->setObjectName(QStringLiteral("memoAssocDescricao"));
    memo->setMaximumHeight(70);
    db::bindMemo(memo, qryAssoc, QStringLiteral("descricao_servico"));
    l->addWidget(memo, 6, 0, 1, 4);
    auto* mostra = new QCheckBox(QStringLiteral("Mostrar valor da CPR na descrição"), p);
    mostra->setObjectName(QStringLiteral("chkMostraValorCPR"));
    db::bindCheckBox(mostra, qryAssoc, QStringLiteral("mostra_valor_cpr"), 1, 0);
    l->addWidget(mostra, 7, 0, 1, 2);
    l->addLayout(undc::linhaBotoes(p, {{&btnInserirAssoc, "btnInserirAssoc", "Inserir"},
                                 {&btnGravarAssoc, "btnGravarAssoc", "Gravar"},
                                 {&btnCancelaAssoc, "btnCancelaAssoc", "Cancela"},
                                 {&btnApagarAssoc, "btnApagarAssoc", "Apagar"}}),
                 8, 0, 1, 4);
    l->setRowStretch(0, 1);
    l->setColumnStretch(1, 1);

    ui::conecta(cbAssocCTISS, &QComboBox::activated, this, [this](int i) {
        if (qryAssoc->isEditing() && i >= 0) qryAssoc->setValue(QStringLiteral("codigo_ctiss"), cbAssocCTISS->itemText(i));
    });
    ui::conecta(btnLocalizarTipoLan, &QPushButton::clicked, this, [this] {
        if (!qryAssoc->isActive()) return;
        if (!qryAssoc->isEditing()) qryAssoc->edit();
        const QString atual = qryAssoc->value(QStringLiteral("codigo_tipo_lan")).toString();
        qryAssoc->setValue(QStringLiteral("codigo_tipo_lan"), ui_common::Form_entrFin().IniciaLanAtivos(atual));
    });
    ui::conecta(btnInserirAssoc, &QPushButton::clicked, this, [this] {
        if (!qryAssoc->isActive()) return;
        qryAssoc->append();
    });
    ui::conecta(btnCancelaAssoc, &QPushButton::clicked, this, [this] {
        if (qryAssoc->isEditing()) qryAssoc->cancel();
    });
}

// ---------------------------------------------------------------- Notazz

PainelNotazzUnidade::PainelNotazzUnidade(db::RecordSet* unidade, const CriaCampoSegredo& campoSegredo, QWidget* parent)
    : QWidget(parent)
{
    db::RecordSet* qry = unidade;
    setObjectName(QStringLiteral("tsNotazz"));
    auto* l = new QGridLayout(this);
    chkUsaNotazz = undc::caixa(this, QStringLiteral("chkUsaNotazz"), QStringLiteral("Utiliza integração Notazz"), qry,
                         QStringLiteral("UsaNotazz"));
    l->addWidget(chkUsaNotazz, 0, 0, 1, 2, Qt::AlignLeft);
    lblApiKeyNotazz = undc::rotulo(this, QStringLiteral("API Key Produção"), QStringLiteral("lblApiKeyNotazz"));
    lblApiKeyNotazzHomolog = undc::rotulo(this, QStringLiteral("API Key Homologação"), QStringLiteral("lblApiKeyNotazzHomolog"));
    l->addWidget(lblApiKeyNotazz, 1, 0);
    l->addWidget(lblApiKeyNotazzHomolog, 2, 0);
    int linha = 1;
    for (const char* campo : {"API_Key_Notazz", "API_Key_Notazz_Homolog"}) {
        const QString c = QLatin1String(campo);
        l->addWidget(campoSegredo(this, c, QStringLiteral("edt") + QString(c).remove(QLatin1Char('_'))), linha++, 1);
    }
    chkUsaNFe = undc::caixa(this, QStringLiteral("chkUsaNFe"), QStringLiteral("Emitir NFS-e pelo sistema nacional (NF-e)"), qry,
                      QStringLiteral("UsaNFe"));
    l->addWidget(chkUsaNFe, 3, 0, 1, 2, Qt::AlignLeft);
    l->setRowStretch(4, 1);
    l->setColumnStretch(1, 1);
}

// ---------------------------------------------------------------- holidays

PainelFeriadosUnidade::PainelFeriadosUnidade(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsFeriados"));
    qryFeriado = new db::RecordSet(this);
    qryFeriado->setObjectName(QStringLiteral("qryFeriado"));
    ConfiguraFeriadosUnidade(qryFeriado);
    qryFeriado->beforePost = [](db::RecordSet& r) {
        if (r.value(QStringLiteral("Data")).isNull()) {
            ui::information(QStringLiteral("É necessário cadastrar a data do feriado."));
            throw ui::Abort();
        }
    };
    auto* l = new QGridLayout(this);
    l->addWidget(undc::rotulo(this, QStringLiteral("Cadastre os feriados para essa unidade. Esses feriados serão utilizados "
                                                   "no cálculo de custos X receitas.")),
                 0, 0, 1, 4);
    gridFeriado = undc::tabela(this, QStringLiteral("gridFeriado"), qryFeriado, {QStringLiteral("Data"), QStringLiteral("Descricao")});
    l->addWidget(gridFeriado, 1, 0, 1, 4);
    l->addWidget(undc::rotulo(this, QStringLiteral("Data")), 2, 0);
    edtDataFeriado = new QDateEdit(this);
    edtDataFeriado->setObjectName(QStringLiteral("edtDataFeriado"));
    edtDataFeriado->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    db::bindDateEdit(edtDataFeriado, qryFeriado, QStringLiteral("Data"));
    l->addWidget(edtDataFeriado, 2, 1);
    l->addWidget(undc::rotulo(this, QStringLiteral("Descrição")), 3, 0);
    l->addWidget(undc::edit(this, QStringLiteral("edtDescricaoFeriado"), qryFeriado, QStringLiteral("Descricao"), 50), 3, 1, 1, 3);
    l->addLayout(undc::linhaBotoes(this, {{&btnInserirFeriado, "btnInserirFeriado", "Inserir"},
                                          {&btnGravarFeriado, "btnGravarFeriado", "Gravar"},
                                          {&btnCancelarFeriado, "btnCancelarFeriado", "Cancelar"},
                                          {&btnApagarFeriado, "btnApagarFeriado", "Apagar"}}),
                 4, 0, 1, 4);
    l->setRowStretch(1, 1);
    l->setColumnStretch(3, 1);
    ui::conecta(btnCancelarFeriado, &QPushButton::clicked, this, [this] {
        if (qryFeriado->isEditing()) qryFeriado->cancel();
    });
}

// ---------------------------------------------------------------- cost sectors

PainelSetoresUnidade::PainelSetoresUnidade(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsSetorCusto"));
    qrySetor = new db::RecordSet(this);
    qrySetor->setObjectName(QStringLiteral("qrySetor"));
    ConfiguraSetoresUnidade(qrySetor);
    auto* l = new QVBoxLayout(this);
    l->addLayout(undc::linhaBotoes(this, {{&btnVincularSetor, "btnVincularSetor", "Vincular Unidade com Setor de Custo"},
                                            {&btnApagarSetor, "btnApagarSetor", "Apagar Setor de Custo"}}));
    gridSetor = new ui_common::Grid(this);
    gridSetor->setObjectName(QStringLiteral("gridSetor"));
    gridSetor->setSourceModel(new db::RecordSetModel(qrySetor, gridSetor));
    gridSetor->setMultiSelect(true);
    // Painted as the registry trees: zebra rows, the selected ones bold.
    gridSetor->setStateProvider([this] { return qrySetor->state(); });
    gridSetor->view()->setItemDelegate(new ui_common::CodeTreePainter(gridSetor));
    // The key stays in the model (the grid deletion reads it) but not in view.
    gridSetor->setColumnVisible(gridSetor->columnByField(QStringLiteral("Id_Unidade_Setor_Assoc")), false);
    gridSetor->setColumnWidth(gridSetor->columnByField(QStringLiteral("CodSetor")), 120);
    gridSetor->setColumnWidth(gridSetor->columnByField(QStringLiteral("Descricao")), 420);
    l->addWidget(gridSetor, 1);
}

} // namespace lavrix::registries
