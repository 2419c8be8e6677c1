// The layout of the consultive folder screen's "Dados" tab (the folder's
// fields, its movements with their buttons, time sheets and deadlines) and
// of its "Prazos de Pasta" tab.
#include "folders_quick/consultive/tfrmpastasimplificada_consultivo.h"
#include "folders_quick/consultive/painelpesquisaconsultivo.h"
#include "ui_common/telaslancamentopasta.h"
#include "ui_common/ajustelayout.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/documentosged.h"
#include "core/routines/safesave.h"
#include "core/routines/texto.h"
#include "core/routines/unidades.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/services/dadospastas.h"
#include "core/services/fichatempomovimentacao.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "folders/movements/inseremovimentacao.h"
#include "folders/movements/prazosmovimento.h"
#include "folders/parties/regraspastas.h"
#include "folders_quick/shared/pastatelacomum.h"
#include "folders_quick/simplified/regraspastasimplificada.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"
#include "shell/main/childwindows.h"
#include "shell/main/tmain_form.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telafatminimopastas.h"
#include "folders/rules/diferencaspasta.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

using db::ColumnType;
using db::DataSetState;
using ui_common::botao;
using ui_common::ListaRestrita;

namespace {

using ::lavrix::text::s;

ListaRestrita* listaConsultivo(QWidget* pai, const char* nome)
{
    auto* c = new ListaRestrita(pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

// A list of the tabs: its columns fit their contents after each opening.
QTableView* gradeConsultivo(QWidget* pai, const char* nome, db::RecordSet* rs, const QStringList& colunas)
{
    QTableView* v = gradeNomeada(pai, nome, rs, colunas);
    v->horizontalHeader()->setStretchLastSection(true);
    QObject::connect(rs, &db::RecordSet::rowsReset, v, [v] { v->resizeColumnsToContents(); });
    return v;
}

} // namespace

void TfrmPastaSimplificada_Consultivo::montaDados(QWidget* aba)
{
    auto* l = new QVBoxLayout(aba);
    auto* g = new QGridLayout;
    l->addLayout(g);
    int r = 0;
    const auto add = [&](const QString& rotulo, QLayout* campo, int coluna) {
        g->addWidget(new QLabel(rotulo, aba), r, coluna * 2);
        g->addLayout(campo, r, coluna * 2 + 1);
        if (coluna == 1) ++r;
    };
    const auto limpaCampo = [this](const char* campo) {
        return [this, campo] {
            if (editaPasta()) qryPastas->setValue(QString::fromLatin1(campo), QVariant());
        };
    };
    const auto listaCampo = [&](const char* nome, const char* campo, db::RecordSet* fonte, const char* chave, const char* mostra) {
        ListaRestrita* c = listaConsultivo(aba, nome);
        db::bindLookupCombo(c, qryPastas, QString::fromLatin1(campo), fonte, QString::fromLatin1(chave), QString::fromLatin1(mostra));
        return c;
    };
    const auto fonte = [this](const char* nome, const QString& sql) {
        auto* rs = new db::RecordSet(core::database(), sql, this);
        rs->setObjectName(QString::fromLatin1(nome));
        rs->setReadOnly(true);
        rs->open();
        return rs;
    };

    dbeCliente = editNomeado(aba, "dbeCliente");
    db::bindEdit(dbeCliente, qryPastas, QStringLiteral("Cliente"));
    btnCliente = botao(aba, "btnCliente", QStringLiteral("..."));
    auto* lblNomeCliente = new QLabel(aba);
    lblNomeCliente->setObjectName(QStringLiteral("lblNomeCliente"));
    db::bindLabel(lblNomeCliente, qryPastas, QStringLiteral("NomeCliente"));
    add(QStringLiteral("Cliente"), linhaControles({dbeCliente, btnCliente}), 0);
    add(QString(), linhaControles({lblNomeCliente}), 1);
    edtCodigo = editNomeado(aba, "edtCodigo");
    db::bindEdit(edtCodigo, qryPastas, QStringLiteral("Codigo"));
    edtNumero = editNomeado(aba, "edtNumero");
    db::bindEdit(edtNumero, qryPastas, QStringLiteral("Numero"));
    add(QStringLiteral("Código - Número"), linhaControles({edtCodigo, edtNumero}), 0);
    QLineEdit* dbeDescricao = editNomeado(aba, "dbeDescricao");
    db::bindEdit(dbeDescricao, qryPastas, QStringLiteral("Descricao"));
    add(QStringLiteral("Descrição"), linhaControles({dbeDescricao}), 1);
    dbeSetor = editNomeado(aba, "dbeSetor");
    db::bindEdit(dbeSetor, qryPastas, QStringLiteral("Setor"));
    btnSetor = botao(aba, "btnSetor", QStringLiteral("..."));
    add(QStringLiteral("Setor de custo"), linhaControles({dbeSetor, btnSetor}), 0);
    dblResponsavel = listaCampo("dblResponsavel", "Advogado", qryAdvogado, "Codigo", "Nome");
    add(QStringLiteral("Responsável"),
        linhaControles({dblResponsavel, botaoLimpa(aba, "btnLimpaResponsavel", limpaCampo("Advogado"), this)}), 1);
    auto* dtCad = new QDateTimeEdit(aba);
    dtCad->setObjectName(QStringLiteral("dtCad"));
    dtCad->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    db::bindDateEdit(dtCad, qryPastas, QStringLiteral("Dt_Cad"));
    add(QStringLiteral("Data de Entrada"), linhaControles({dtCad}), 0);
    QComboBox* cbStatusPasta = comboNomeado(aba, "cbStatusPasta");
    cbStatusPasta->addItems(statusPastas());
    db::bindComboBox(cbStatusPasta, qryPastas, QStringLiteral("Status"));
    add(QStringLiteral("Status"), linhaControles({cbStatusPasta}), 1);
    db::RecordSet* tipos = fonte("qryTipoP", QStringLiteral("SELECT Codigo, Descricao, DescricaoIngles FROM Rirod_TipoP WHERE "
                                                           "Codigo NOT LIKE '%.' ORDER BY Descricao"));
    ListaRestrita* dblTipo = listaCampo("dblTipo", "TipoP", tipos, "Codigo", "Descricao");
    add(QStringLiteral("Tipo de projeto / processo"), linhaControles({dblTipo, botaoLimpa(aba, "btnLimpaTipo", limpaCampo("TipoP"), this)}), 0);
    db::RecordSet* ritos = fonte("qryRito", QStringLiteral("SELECT Codigo, Descricao, COALESCE(Inativo, 0) AS Inativo FROM Rirod_Rito "
                                                          "ORDER BY Codigo"));
    ListaRestrita* dbeRito = listaCampo("dbeRito", "Rito", ritos, "Codigo", "Descricao");
    add(QStringLiteral("Rito"), linhaControles({dbeRito, botaoLimpa(aba, "btnLimpaRito", limpaCampo("Rito"), this)}), 1);
    db::RecordSet* unidades = fonte("qryUnidade", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"));
    ListaRestrita* dbeUnidade = listaCampo("dbeUnidade", "Unidade", unidades, "Codigo", "Descricao");
    add(QStringLiteral("Unidade"), linhaControles({dbeUnidade, botaoLimpa(aba, "btnLimpaUnidade", limpaCampo("Unidade"), this)}), 0);
    db::RecordSet* classificacoes = fonte("qryClassificacao", QStringLiteral("SELECT CLP_ID, DESCRICAO, COALESCE(INATIVO, 0) AS INATIVO "
                                                                            "FROM Rirod_Classificacao_Pasta ORDER BY DESCRICAO"));
    ListaRestrita* dblClassificacao = listaCampo("dblClassificacao", "P_ID_CLP_ID", classificacoes, "CLP_ID", "DESCRICAO");
    add(QStringLiteral("Classificação de Processo"),
        linhaControles({dblClassificacao, botaoLimpa(aba, "btnLimpaClassificacao", limpaCampo("P_ID_CLP_ID"), this)}), 1);
    dbeContrato = editNomeado(aba, "dbeContrato");
    db::bindEdit(dbeContrato, qryPastas, QStringLiteral("Contrato"));
    spbcontrato = botao(aba, "spbcontrato", QStringLiteral("..."));
    QPushButton* SpeedButton29 = botao(aba, "SpeedButton29", QStringLiteral("Abrir"));
    QPushButton* btnInfo = botao(aba, "btnInfo", QStringLiteral("Informação"));
    add(QStringLiteral("Contrato"), linhaControles({dbeContrato, spbcontrato, SpeedButton29, btnInfo}), 0);
    QLineEdit* dbeConta = editNomeado(aba, "dbeConta");
    db::bindEdit(dbeConta, qryPastas, QStringLiteral("PRConta"));
    QPushButton* SpeedButton22 = botao(aba, "SpeedButton22", QStringLiteral("..."));
    add(QStringLiteral("Conta / ident. cliente"), linhaControles({dbeConta, SpeedButton22}), 1);
    QLineEdit* dbeOutraParte = editNomeado(aba, "dbeOutraParte");
    db::bindEdit(dbeOutraParte, qryPastas, QStringLiteral("OutraParte"));
    add(QStringLiteral("Outra Parte"), linhaControles({dbeOutraParte}), 0);
    QLineEdit* dbeAdvOutraParte = editNomeado(aba, "dbeAdvOutraParte");
    db::bindEdit(dbeAdvOutraParte, qryPastas, QStringLiteral("ADV_OUTRAPARTE"));
    add(QStringLiteral("Adv.Outra Parte"), linhaControles({dbeAdvOutraParte}), 1);
    BtGed = botao(aba, "BtGed", QStringLiteral("GED ( 0 )"));
    QPushButton* btnAtualiza = botao(aba, "btnAtualiza", QStringLiteral("Atualizar Arq."));
    btnFatMinimo = botao(aba, "btnFatMinimo", QStringLiteral("Faturamento de Processos e Mínimo Garantido"));
    QPushButton* btnSeguranca = botao(aba, "btnSeguranca", QStringLiteral("Segurança"));
    auto* bl = new QHBoxLayout;
    for (QPushButton* b : {BtGed, btnAtualiza, btnSeguranca, btnFatMinimo}) bl->addWidget(b);
    bl->addStretch();
    g->addLayout(bl, ++r, 0, 1, 4);
    btnFatMinimo->setVisible(core::datamGer().LeParametroLogico(QStringLiteral("VinculaPastasComCPR")));

    gbMovimentacoes = new QGroupBox(QStringLiteral("Movimentações"), aba);
    gbMovimentacoes->setObjectName(QStringLiteral("gbMovimentacoes"));
    montaMovimentacoes(gbMovimentacoes);
    l->addWidget(gbMovimentacoes, 1);

    // Lists narrowed while dropped down.
    dblResponsavel->setFiltro([this](int i) {
        const QVariant c = dblResponsavel->itemData(i);
        return textoValor(db::lookupValue(*qryAdvogado, QStringLiteral("Codigo"), c, QStringLiteral("Status"))) == QLatin1String("Ativo");
    });
    dblTipo->setFiltro([dblTipo](int i) { return PermitePerfilLike(core::TipoRegraPerfil(14), dblTipo->itemData(i).toString()); });
    dbeRito->setFiltro([dbeRito, ritos](int i) {
        const QVariant c = dbeRito->itemData(i);
        return db::lookupValue(*ritos, QStringLiteral("Codigo"), c, QStringLiteral("Inativo")).toInt() == 0 &&
               PermitePerfilLike(core::TipoRegraPerfil(15), c.toString());
    });
    ui_common::restringeUnidadesAtivas(dbeUnidade);
    dblClassificacao->setFiltro([dblClassificacao, classificacoes](int i) {
        return db::lookupValue(*classificacoes, QStringLiteral("CLP_ID"), dblClassificacao->itemData(i), QStringLiteral("INATIVO"))
                   .toInt() == 0;
    });

    ui::conecta(btnCliente, &QPushButton::clicked, this, [this] {
        if (!editaPasta()) return;
        const bool nova = qryPastas->state() == DataSetState::Insert;
        const QString operacao =
            nova && !folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::ClienteQualquerNaInsercao) ? QStringLiteral("IniciaCliAtivos") : QStringLiteral("Iniciacli");
        qryPastas->setValue(QStringLiteral("Cliente"),
                            ui_common::escolheCodigo(operacao, textoValor(qryPastas->value(QStringLiteral("Cliente")))));
        dbeClienteExit();
    });
    ui::conecta(dbeCliente, &QLineEdit::editingFinished, this, [this] { dbeClienteExit(); });
    ui::conecta(btnSetor, &QPushButton::clicked, this, [this] {
        if (!editaPasta()) return;
        const QString operacao = core::datamGer().sistemaInteiro(QStringLiteral("SetorCustoInativo")) == 1
                                     ? QStringLiteral("IniciaSetAtivos")
                                     : QStringLiteral("IniciaSet");
        qryPastas->setValue(QStringLiteral("Setor"), ui_common::escolheCodigo(operacao, textoValor(qryPastas->value(QStringLiteral("Setor")))));
        dbeSetor->setFocus();
    });
    ui::conecta(dbeSetor, &QLineEdit::editingFinished, this, [this] { dbeSetorExit(); });
    ui::conecta(spbcontrato, &QPushButton::clicked, this, [this] {
        if (!qryPastas->isActive()) return;
        if (textoValor(qryPastas->value(QStringLiteral("Cliente"))).trimmed().isEmpty()) {
            ui::warning(QStringLiteral("Favor selecionar o cliente primeiro!"));
            return;
        }
        if (editaPasta()) EscolheContratoPasta(*qryPastas, core::datamGer().LeParametroLogico(QStringLiteral("IniciaContrato")));
    });
    ui::conecta(SpeedButton29, &QPushButton::clicked, this, [this] { AbreContratoPasta(*qryPastas, this); });
    ui::conecta(btnInfo, &QPushButton::clicked, this, [this] { InfoContratoPasta(*qryPastas, this); });
    ui::conecta(SpeedButton22, &QPushButton::clicked, this, [this] {
        if (!editaPasta()) return;
        const QString operacao = core::datamGer().sistemaLogico(QStringLiteral("ApenasContasAtivas")) ? QStringLiteral("IniciaConAtiva")
                                                                                                       : QStringLiteral("IniciaCon");
        const auto conta = ui_common::escolheCodigos({operacao, textoValor(qryPastas->value(QStringLiteral("PRConta"))), false,
                                                     std::nullopt, textoValor(qryPastas->value(QStringLiteral("Cliente"))), false, QString()});
        if (conta) qryPastas->setValue(QStringLiteral("PRConta"), *conta);
    });
    ui::conecta(BtGed, &QPushButton::clicked, this, [this] {
        if (!pastaAtual().isEmpty()) ui_common::AbreGED(QStringLiteral("Pastas"), pastaAtual());
    });
    ui::conecta(btnAtualiza, &QPushButton::clicked, this, [this] { AtualizaListasPasta(); });
    ui::conecta(btnSeguranca, &QPushButton::clicked, this, [this] { btnSegurancaClick(); });
    ui::conecta(btnFatMinimo, &QPushButton::clicked, this, [this] { btnFatMinimoClick(); });
}

void TfrmPastaSimplificada_Consultivo::montaMovimentacoes(QWidget* caixa)
{
    auto* l = new QVBoxLayout(caixa);
    auto* cima = new QHBoxLayout;
    grdMov = gradeConsultivo(caixa, "grdMov", qryProcMov, {QStringLiteral("Data"), QStringLiteral("NomeAdvogado"), QStringLiteral("NomeMovimentacao")});
    cima->addWidget(grdMov, 2);
    auto* g = new QGridLayout;
    dblAdvMov = listaConsultivo(caixa, "dblAdvMov");
    db::bindLookupCombo(dblAdvMov, qryProcMov, QStringLiteral("Advogado"), qryAdvogado, QStringLiteral("Codigo"), QStringLiteral("Nome"));
    QPushButton* SpeedButton20 = botaoLimpa(caixa, "SpeedButton20", [this] {
        if (!qryProcMov->isActive()) return;
        if (!qryProcMov->isEditing()) qryProcMov->edit();
        qryProcMov->setValue(QStringLiteral("Advogado"), QVariant());
    }, this);
    g->addWidget(new QLabel(QStringLiteral("Advogado"), caixa), 0, 0);
    g->addLayout(linhaControles({dblAdvMov, SpeedButton20}), 0, 1);
    dblCodMov = listaConsultivo(caixa, "dblCodMov");
    db::bindLookupCombo(dblCodMov, qryProcMov, QStringLiteral("CodMov"), qryCodMov, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    g->addWidget(new QLabel(QStringLiteral("Movimentação"), caixa), 1, 0);
    g->addWidget(dblCodMov, 1, 1);
    auto* dtMov = new QDateTimeEdit(caixa);
    dtMov->setObjectName(QStringLiteral("dtMov"));
    dtMov->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    db::bindDateEdit(dtMov, qryProcMov, QStringLiteral("Data"));
    g->addWidget(new QLabel(QStringLiteral("Data"), caixa), 2, 0);
    g->addWidget(dtMov, 2, 1);
    auto* memDescricao = new QPlainTextEdit(caixa);
    memDescricao->setObjectName(QStringLiteral("memDescricaoMov"));
    memDescricao->setMaximumHeight(60);
    db::bindMemo(memDescricao, qryProcMov, QStringLiteral("Descricao"));
    g->addWidget(new QLabel(QStringLiteral("Descrição"), caixa), 3, 0);
    g->addWidget(memDescricao, 3, 1);
    dblDecisao = comboNomeado(caixa, "dblDecisao");
    db::bindLookupCombo(dblDecisao, qryProcMov, QStringLiteral("Descisao"), qryDecisao, QStringLiteral("Codigo"),
                        QStringLiteral("Descricao"));
    QPushButton* Spb_limpa_decisao = botaoLimpa(caixa, "Spb_limpa_decisao", [this] {
        if (!qryProcMov->isActive()) return;
        if (!qryProcMov->isEditing()) qryProcMov->edit();
        qryProcMov->setValue(QStringLiteral("Descisao"), QVariant());
    }, this);
    g->addWidget(new QLabel(QStringLiteral("Decisão"), caixa), 4, 0);
    g->addLayout(linhaControles({dblDecisao, Spb_limpa_decisao}), 4, 1);
    QLineEdit* edtValor = editNomeado(caixa, "edtValorMov");
    db::bindEdit(edtValor, qryProcMov, QStringLiteral("Valor"));
    g->addWidget(new QLabel(QStringLiteral("Valor (opcional)"), caixa), 5, 0);
    g->addWidget(edtValor, 5, 1);
    cima->addLayout(g, 3);
    l->addLayout(cima);

    auto* bl = new QHBoxLayout;
    const BotoesMovimentacao botoesMov = criaBotoesMovimentacao(caixa, QStringLiteral("GED.( 0 )"), true);
    bbtInsere = botoesMov.inserir;
    bbtGravar = botoesMov.gravar;
    bbtCancelar = botoesMov.cancelar;
    bbtApagar = botoesMov.apagar;
    BtGedMov = botoesMov.ged;
    botoesMov.novoDebite->setToolTip(QStringLiteral("Nova FT para a movimentação"));
    for (QPushButton* b : botoesMov.ordem) bl->addWidget(b);
    bl->addStretch();
    l->addLayout(bl);

    pgcMov = new QTabWidget(caixa);
    pgcMov->setObjectName(QStringLiteral("pgcMov"));
    auto* tbsFicha = new QWidget;
    tbsFicha->setObjectName(QStringLiteral("tbsFichaTempo"));
    auto* lf = new QVBoxLayout(tbsFicha);
    cxGridFTMov = gradeConsultivo(tbsFicha, "cxGridFTMov", qryFichaMov,
                        {QStringLiteral("Numero"), QStringLiteral("NomeAdvogado"), QStringLiteral("Data"), QStringLiteral("Tempo"),
                         QStringLiteral("NomeServico"), QStringLiteral("Obs"), QStringLiteral("NomeSolicitante"), QStringLiteral("TipoFicha")});
    lf->addWidget(cxGridFTMov);
    QPushButton* btnNumeroFT = botao(tbsFicha, "cxGridFTMovDBTableViewNumero", QStringLiteral("Abrir a Ficha Tempo"));
    lf->addWidget(btnNumeroFT, 0, Qt::AlignLeft);
    pgcMov->addTab(tbsFicha, QStringLiteral("Ficha Tempo"));
    auto* tbsPrazos = new QWidget;
    tbsPrazos->setObjectName(QStringLiteral("tbsPrazos"));
    auto* lp = new QVBoxLayout(tbsPrazos);
    Cx_Prazos = gradeConsultivo(tbsPrazos, "Cx_Prazos", TPrazoMov,
                      {QStringLiteral("Ident"), QStringLiteral("Data_Prazo"), QStringLiteral("Nome_Adv"), QStringLiteral("Desc_Mov")});
    Cx_Prazos->setItemDelegate(new folders::CoresPrazo(TPrazoMov, Cx_Prazos));
    lp->addWidget(Cx_Prazos);
    QPushButton* btnNumeroPrazo = botao(tbsPrazos, "Cx_Prazos_Num", QStringLiteral("Abrir o Prazo"));
    lp->addWidget(btnNumeroPrazo, 0, Qt::AlignLeft);
    pgcMov->addTab(tbsPrazos, QStringLiteral("Prazos"));
    l->addWidget(pgcMov, 1);

    dblCodMov->setPreparo([this] {
        // Active codes (and the sector's, without the sector links), within the profile rule.
        const QString referencia = setorReferencia();
        QSet<QString> oferecidos;
        for (int i = 0; i < qryCodMov->recordCount(); ++i) {
            const CodigoMovLista c{textoValor(qryCodMov->valueAt(i, QStringLiteral("Codigo"))), textoValor(qryCodMov->valueAt(i, QStringLiteral("Status"))),
                                   textoValor(qryCodMov->valueAt(i, QStringLiteral("CM_Setor")))};
            if (CodigoMovOferecido(c, m_vinculoSetor, referencia)) oferecidos.insert(c.codigo);
        }
        dblCodMov->setFiltro([this, oferecidos](int i) { return oferecidos.contains(dblCodMov->itemData(i).toString()); });
    });
    dblAdvMov->setFiltro([this](int i) { return PermitePerfilLike(core::TipoRegraPerfil(1), dblAdvMov->itemData(i).toString()); });

    ui::conecta(btnNumeroFT, &QPushButton::clicked, this, [this] { cxGridFTMovDBTableViewNumeroPropertiesButtonClick(); });
    ui::conecta(btnNumeroPrazo, &QPushButton::clicked, this, [this] { Cx_Prazos_NumPropertiesButtonClick(); });
    ui::conecta(cxGridFTMov, &QTableView::doubleClicked, this, [this](const QModelIndex&) { cxGridFTMovDBTableViewNumeroPropertiesButtonClick(); });
    ui::conecta(Cx_Prazos, &QTableView::doubleClicked, this, [this](const QModelIndex&) { Cx_Prazos_NumPropertiesButtonClick(); });
}

void TfrmPastaSimplificada_Consultivo::montaPrazosPasta(QWidget* aba)
{
    auto* l = new QVBoxLayout(aba);
    cx_PrazoPasta = gradeConsultivo(aba, "cx_PrazoPasta", TPrazoPasta,
                          {QStringLiteral("Ident"), QStringLiteral("Data_Prazo"), QStringLiteral("Nome_Adv"), QStringLiteral("Desc_Mov")});
    cx_PrazoPasta->setItemDelegate(new folders::CoresPrazo(TPrazoPasta, cx_PrazoPasta));
    l->addWidget(cx_PrazoPasta);
    QPushButton* b = botao(aba, "cx_PrazoPasta_Num", QStringLiteral("Abrir o Prazo"));
    l->addWidget(b, 0, Qt::AlignLeft);
    ui::conecta(b, &QPushButton::clicked, this, [this] { cx_PrazoPasta_NumPropertiesButtonClick(); });
    ui::conecta(cx_PrazoPasta, &QTableView::doubleClicked, this, [this](const QModelIndex&) { cx_PrazoPasta_NumPropertiesButtonClick(); });
}

} // namespace lavrix::folders_quick
