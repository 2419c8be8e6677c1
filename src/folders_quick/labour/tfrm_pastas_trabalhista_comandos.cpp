// The labour screen's commands: the child lists' buttons, opening, inserting
// and saving the labour record, the tabs, and the field rules' configuration
// (the rule lists, associate and delete a rule, the registries they use).
#include "folders_quick/labour/tfrm_pastas_trabalhista.h"

#include "core/access/accesscodes.h"
#include "core/routines/datas.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "folders_quick/data/trabalhistadados.h"
#include "folders_quick/folder_data_module/tdm_pastas.h"
#include "folders_quick/labour/regrastrabalhista.h"
#include "folders_quick/labour/tfrm_cadastro_trabalhista_categoria.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/cadastro/rotuloscampos.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

using db::RecordSet;

namespace {

const QString kAtencaoTrabalhista = QStringLiteral("** ATENÇÃO **");

bool trabalhistaEmEdicao(const RecordSet* rs) { return rs->isActive() && rs->isEditing(); }

} // namespace

QTableView* TFrm_Pastas_Trabalhista::Aba::vista() const { return qobject_cast<QTableView*>(grade); }

void TFrm_Pastas_Trabalhista::ligaBotoes(Aba& a)
{
    Aba* p = &a;
    ui::conecta(a.inserir, &QPushButton::clicked, this, [this, p] { inserirLinha(*p); });
    ui::conecta(a.editar, &QPushButton::clicked, this, [this, p] { editarLinha(*p); });
    ui::conecta(a.gravar, &QPushButton::clicked, this, [this, p] { gravarLinha(*p); });
    ui::conecta(a.cancelar, &QPushButton::clicked, this, [this, p] { cancelarLinha(*p); });
    ui::conecta(a.apagar, &QPushButton::clicked, this, [this, p] { apagarLinha(*p); });
}

void TFrm_Pastas_Trabalhista::TrataBotoes(Aba& a)
{
    for (QPushButton* b : {a.inserir, a.gravar, a.cancelar, a.apagar, a.editar}) b->setEnabled(!b->isEnabled());
    if (a.reclamada) {
        a.entrada->setEnabled(!a.entrada->isEnabled());
        return;
    }
    a.mostrandoGrade = !a.mostrandoGrade;
    a.grade->setVisible(a.mostrandoGrade && !m_modoConfig);
    a.entrada->setVisible(!a.mostrandoGrade || m_modoConfig);
}

void TFrm_Pastas_Trabalhista::inserirLinha(Aba& a)
{
    if (!a.rs->isActive()) return;
    a.rs->append();
    a.rs->setValue(QStringLiteral("id_trabalhista"), qryTrabalhista->value(QStringLiteral("id")));
    a.rs->setValue(QStringLiteral("id_pasta"), qryTrabalhista->value(QStringLiteral("id_pasta")));
    a.rs->setValue(QStringLiteral("codigo_comp"), qryTrabalhista->value(QStringLiteral("codigo_comp")));
    if (a.tipo >= 0) a.rs->setValue(QStringLiteral("tipo"), a.tipo);
    TrataBotoes(a);
    if (a.focoInserir) a.focoInserir->setFocus();
}

void TFrm_Pastas_Trabalhista::editarLinha(Aba& a)
{
    if (!a.rs->isActive() || a.rs->isEmpty()) return;
    a.rs->edit();
    TrataBotoes(a);
    if (a.focoInserir && a.reclamada) a.focoInserir->setFocus();
}

void TFrm_Pastas_Trabalhista::gravarLinha(Aba& a)
{
    if (a.verifica && !a.verifica()) return;
    if (!trabalhistaEmEdicao(a.rs)) return;
    if (!ui_common::VerificaCamposObrigatorios(this, a.rs, a.rotulo)) return;
    core::GravaDataSet(*a.rs, a.tabela, true);
    TrataBotoes(a);
    if (a.reclamada) a.grade->setFocus();
}

void TFrm_Pastas_Trabalhista::cancelarLinha(Aba& a)
{
    if (!trabalhistaEmEdicao(a.rs)) return;
    a.rs->cancel();
    TrataBotoes(a);
}

void TFrm_Pastas_Trabalhista::apagarLinha(Aba& a)
{
    if (!a.rs->isActive() || a.rs->isEmpty() || a.rs->isEditing()) return;
    if (!ui::confirm(QStringLiteral("Deseja realmente excluir o registro ?"), kAtencaoTrabalhista, ui::PromptKind::Warning)) return;
    core::ApagaDataSet(*a.rs, true);
}

int TFrm_Pastas_Trabalhista::idRegistro() const
{
    if (!qryTrabalhista->isActive() || qryTrabalhista->isEmpty()) return 0;
    return qryTrabalhista->value(QStringLiteral("id")).toInt();
}

void TFrm_Pastas_Trabalhista::rotulosTrabalhista(RecordSet& rs)
{
    for (const QString& c : ColunasTrabalhista())
        if (db::Field* f = rs.findField(c)) f->setDisplayLabel(RotuloColunaTrabalhista(c));
    if (db::Field* f = rs.findField(QStringLiteral("codigo_comp"))) f->setRequired();
}

void TFrm_Pastas_Trabalhista::abreRegistro(int id)
{
    qryTrabalhista->close();
    qryTrabalhista->setSql(QStringLiteral("SELECT * FROM Rirod_Trabalhista WHERE id = :id"));
    qryTrabalhista->setParam(QStringLiteral("id"), id);
    qryTrabalhista->open();
    rotulosTrabalhista(*qryTrabalhista);
}

void TFrm_Pastas_Trabalhista::insereRegistro(const QString& pasta, const QString& idPasta)
{
    CodigoPasta = pasta;
    Inserir(pasta, idPasta);
}

void TFrm_Pastas_Trabalhista::abreRegistro(const QString& pasta, const QString& id)
{
    CodigoPasta = pasta;
    ListarRegistro(id);
}

void TFrm_Pastas_Trabalhista::Inserir(const QString& codigoPasta, const QString& idPasta)
{
    if (!qryTrabalhista->isActive()) abreRegistro(0);
    qryTrabalhista->append();
    bool ok = false;
    const int id = idPasta.trimmed().toInt(&ok);
    qryTrabalhista->setValue(QStringLiteral("id_pasta"), ok ? id : 0);
    qryTrabalhista->setValue(QStringLiteral("codigo_comp"), codigoPasta);
    qryTrabalhista->setValue(QStringLiteral("usuario"), core::session().userCode);
    qryFuncoes->close();
    Cb_Nexo->setCurrentIndex(-1);
    Cb_Responsabilidade->setCurrentIndex(-1);
    mostraAbasFilhas(false);
}

void TFrm_Pastas_Trabalhista::ListarRegistro(const QString& id)
{
    bool ok = false;
    const int n = id.trimmed().toInt(&ok);
    abreRegistro(ok ? n : 0);
    if (qryTrabalhista->isEmpty()) {
        Btn_Gravar->setEnabled(false);
        ui::warning(QStringLiteral("Não encontrado o registro !"));
    } else {
        qryTrabalhista->edit();
        const auto posicao = [&](const char* coluna, QComboBox* c) {
            const db::Field& f = qryTrabalhista->fieldByName(QString::fromLatin1(coluna));
            c->setCurrentIndex(!f.isNull() && f.asInt() >= 0 && f.asInt() < c->count() ? f.asInt() : -1);
        };
        posicao("nexo", Cb_Nexo);
        posicao("responsabilidade", Cb_Responsabilidade);
        AtualizarRegistro(qryTrabalhista->value(QStringLiteral("id")).toInt());
    }
    if (!CodigoPasta.isEmpty()) {
        m_dm->AbreListaTrabalhista(CodigoPasta);
    } else if (RecordSet* lista = m_dm->dataset(QStringLiteral("qryListaRegTrabalhista"))) {
        if (lista->isActive()) lista->refresh();
        else lista->open();
    }
}

void TFrm_Pastas_Trabalhista::AtualizarRegistro(int id)
{
    for (RecordSet* rs : {qryFuncoes, qryHorarios, qryTestReclamante, qryTestReclamada, qryAgenteInsalubre, qryAgentePericul}) {
        rs->close();
        rs->setParam(QStringLiteral("id"), id);
        rs->open();
    }
}

void TFrm_Pastas_Trabalhista::mostraAbasFilhas(bool mostra)
{
    for (Aba* a : m_abas) PageControl->setTabVisible(PageControl->indexOf(a->aba), mostra);
}

void TFrm_Pastas_Trabalhista::Btn_GravarClick()
{
    if (!trabalhistaEmEdicao(qryTrabalhista)) return;
    const bool novo = qryTrabalhista->state() == db::DataSetState::Insert;
    qryTrabalhista->setValue(QStringLiteral("data_cad"), relogio->now());
    qryTrabalhista->setValue(QStringLiteral("nexo"), Cb_Nexo->currentIndex());
    qryTrabalhista->setValue(QStringLiteral("responsabilidade"), Cb_Responsabilidade->currentIndex());
    const QString pasta = qryTrabalhista->value(QStringLiteral("codigo_comp")).toString();
    core::GravaDataSet(*qryTrabalhista, QStringLiteral("Rirod_Trabalhista"), false);

    // The saved record read again by its id (a new one's comes from its
    // insert), so the screen keeps the record it saved.
    int id = qryTrabalhista->isEmpty() ? 0 : qryTrabalhista->value(QStringLiteral("id")).toInt();
    if (novo && id == 0) {
        db::Database d = core::database();
        id = UltimoTrabalhistaDaPasta(d, pasta);
    }
    abreRegistro(id);
    if (!qryTrabalhista->isEmpty()) qryTrabalhista->edit();
    if (RecordSet* lista = m_dm->dataset(QStringLiteral("qryListaRegTrabalhista")); lista && lista->isActive()) lista->refresh();

    const bool filhasOcultas = !PageControl->isTabVisible(PageControl->indexOf(m_abas.at(2)->aba));
    if (novo && filhasOcultas
        && ui::confirm(QStringLiteral("Deseja cadastrar outras informações, como por exemplo \"Função\" ?"),
                       QStringLiteral("Cadastro"), ui::PromptKind::Confirmation)) {
        AtualizarRegistro(id);
        mostraAbasFilhas(true);
    }
}

void TFrm_Pastas_Trabalhista::PageControlChange()
{
    // The occurrences are open only while the respondent witnesses' tab shows.
    const bool reclamada = PageControl->currentWidget() == m_abas.at(0)->aba;
    if (reclamada && !qryOcorrencias->isActive()) qryOcorrencias->open();
    else if (!reclamada && qryOcorrencias->isActive()) qryOcorrencias->close();
}

void TFrm_Pastas_Trabalhista::CarregarConfig(const std::optional<QString>& chave)
{
    db::Database d = core::database();
    const QList<RegraLista> regras = LeRegrasTrabalhistas(d, chave);
    const QString tela = QString::fromLatin1(kTelaTrabalhista);
    for (Lookup& l : m_lookups) {
        const std::optional<RegraLista> r = RegraDoCampo(regras, tela, l.coluna);
        if (!r) continue;
        const QString sql = SqlListaRegra(*r);
        if (sql.isEmpty()) continue;
        l.lista->close();
        l.lista->setSql(sql);
        l.lista->setParam(QStringLiteral("categoria"), r->categoria.toInt());
        l.lista->open();
    }
}

void TFrm_Pastas_Trabalhista::Btn_AtivarConfigClick()
{
    if (!ui::confirm(QStringLiteral("Deseja realmente ativar a configuração dos registros ?"), QStringLiteral("Configuração"),
                     ui::PromptKind::Warning))
        return;
    m_modoConfig = true;
    mnuAdicionarRegra->setEnabled(!mnuAdicionarRegra->isEnabled());
    mnuExcluirRegra->setEnabled(!mnuExcluirRegra->isEnabled());
    for (Aba* a : m_abas) {
        a->botoes->setVisible(!a->botoes->isVisibleTo(a->aba));
        a->entrada->setVisible(true);
        a->entrada->setEnabled(true);
        a->grade->setVisible(false);
    }
    Btn_Gravar->hide();
    Btn_AtivarConfig->hide();
    for (int i = 0; i < PageControl->count(); ++i) PageControl->setTabVisible(i, PageControl->widget(i) != m_abaConfig);
}

void TFrm_Pastas_Trabalhista::AdicionarRegraClick()
{
    if (m_colunaPopup.isEmpty()) return;
    if (!ui::confirm(QStringLiteral("Deseja realmente cadastrar a regra para o campo selecionado ?\rEstá alteração pode "
                                    "prejudicar suas informações no banco de dados !\rDeseja continuar ?"),
                     kAtencaoTrabalhista, ui::PromptKind::Warning))
        return;
    VerificaCampo(m_colunaPopup);
    AtivaDesativaConfig();
}

void TFrm_Pastas_Trabalhista::VerificaCampo(const QString& coluna)
{
    Le_busca->clear();
    m_abaAnterior = PageControl->currentWidget();
    m_classificacao = ColunaDeParte(coluna);
    abreListaConfig({});
    m_colunaConfig = coluna;
    QString rotulo = coluna;
    for (const Lookup& l : m_lookups)
        if (l.coluna == coluna)
            if (db::Field* f = l.alvo->findField(coluna)) rotulo = f->displayLabel();
    if (rotulo == coluna) rotulo = RotuloColunaTrabalhista(coluna);
    p_campo->setText(rotulo);
    if (rotulo == coluna) ui::error(QStringLiteral("Display Name não configurado para o Objeto !"));
}

void TFrm_Pastas_Trabalhista::abreListaConfig(const QString& busca)
{
    RecordSet* rs = m_classificacao ? qryListaTipoOutraParte : qryListaCategoria;
    const QString base = m_classificacao ? QStringLiteral("SELECT Tipo, descricao FROM Rirod_Tipo_OutraParte")
                                         : QStringLiteral("SELECT ID, Codigo, descricao FROM Rirod_Trabalhista_Categoria");
    rs->close();
    rs->clearParams();
    if (busca.isEmpty()) {
        rs->setSql(base + QStringLiteral(" ORDER BY descricao"));
    } else {
        rs->setSql(base + QStringLiteral(" WHERE descricao LIKE :busca"));
        rs->setParam(QStringLiteral("busca"), QLatin1Char('%') + busca + QLatin1Char('%'));
    }
    rs->open();
    db::bindView(grdConfig, rs);
    if (!m_classificacao) grdConfig->setColumnHidden(0, true);
}

void TFrm_Pastas_Trabalhista::Le_buscaChange() { abreListaConfig(Le_busca->text()); }

void TFrm_Pastas_Trabalhista::AtivaDesativaConfig()
{
    const int config = PageControl->indexOf(m_abaConfig);
    if (!PageControl->isTabVisible(config)) {
        m_abaAnterior = PageControl->currentWidget();
        for (int i = 0; i < PageControl->count(); ++i) PageControl->setTabVisible(i, i == config);
        PageControl->setCurrentIndex(config);
        return;
    }
    for (int i = 0; i < PageControl->count(); ++i) PageControl->setTabVisible(i, i != config);
    if (idRegistro() == 0 && !trabalhistaEmEdicao(qryTrabalhista)) mostraAbasFilhas(false);
    else mostraAbasFilhas(!qryTrabalhista->fieldByName(QStringLiteral("id")).isNull());
    if (m_abaAnterior && PageControl->isTabVisible(PageControl->indexOf(m_abaAnterior)))
        PageControl->setCurrentWidget(m_abaAnterior);
    else
        PageControl->setCurrentWidget(m_abaTrabalhista);
}

void TFrm_Pastas_Trabalhista::Btn_AssociarClick()
{
    RecordSet* rs = m_classificacao ? qryListaTipoOutraParte : qryListaCategoria;
    const QModelIndexList linhas = grdConfig->selectionModel() ? grdConfig->selectionModel()->selectedRows() : QModelIndexList();
    if (linhas.isEmpty() || !rs->isActive() || m_colunaConfig.isEmpty()) return;
    const QVariant valor = rs->valueAt(linhas.first().row(), m_classificacao ? QStringLiteral("Tipo") : QStringLiteral("ID"));
    const QString chave = QString::fromLatin1(kTelaTrabalhista) + QLatin1Char('.') + m_colunaConfig;
    db::Database d = core::database();
    GravarConfig(d, chave, valor.toString(), m_classificacao ? 1 : 0);
    ui::information(QStringLiteral("Regra salva com sucesso !"));
    CarregarConfig(chave);
    AtivaDesativaConfig();
}

void TFrm_Pastas_Trabalhista::ExcluirRegraClick()
{
    if (m_colunaPopup.isEmpty()) return;
    if (!ui::confirm(QStringLiteral("Deseja realmente excluir a regra para o campo selecionado ?"), kAtencaoTrabalhista,
                     ui::PromptKind::Warning))
        return;
    db::Database d = core::database();
    if (ExcluirChave(d, QString::fromLatin1(kTelaTrabalhista) + QLatin1Char('.') + m_colunaPopup))
        ui::information(QStringLiteral("Registro excluido com sucesso !"));
}

void TFrm_Pastas_Trabalhista::SB_Cad_ClassificacaoClick()
{
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::OutraParteClassificacao), true)) return;
    if (m_classificacao) {
        ui_common::showModal(ui_common::createScreen(QStringLiteral("TFrmTipoOutraParte"), this));
        abreListaConfig(Le_busca->text());
        return;
    }
    // The category registry in its modal mode; what it raises while shown is
    // not this screen's concern.
    try {
        auto* cadastro = new TFrm_Cadastro_Trabalhista_Categoria(this);
        cadastro->modo = 2;
        cadastro->setWindowFlag(Qt::Window);
        ui_common::showModal(cadastro);
    } catch (const std::exception&) {
    }
}

bool TFrm_Pastas_Trabalhista::fechaConsulta()
{
    if (m_fechando || !m_dm) return true;
    m_fechando = true;
    // A new labour record left unsaved goes with the screen.
    if (qryTrabalhista->isActive() && qryTrabalhista->state() == db::DataSetState::Insert) qryTrabalhista->cancel();
    return true;
}

void TFrm_Pastas_Trabalhista::closeEvent(QCloseEvent* e)
{
    fechaConsulta();
    QDialog::closeEvent(e);
}

void TFrm_Pastas_Trabalhista::reject()
{
    fechaConsulta();
    QDialog::reject();
}

} // namespace lavrix::folders_quick
