#include "folders_quick/consultive/painelpesquisaconsultivo.h"

#include "core/access/access.h"
#include "core/session.h"
#include "folders_quick/shared/pastatelacomum.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/listarestrita.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::folders_quick {

using ui_common::botao;
using ui_common::ListaRestrita;

namespace {

// Fills a search list (first item empty) from a lookup statement.
void listaDaPesquisa(QComboBox* c, const QString& sql)
{
    c->clear();
    c->addItem(QString(), QVariant());
    db::Query q = core::database().query(sql, {});
    q.exec();
    while (q.next()) c->addItem(textoValor(q.value(1)), q.value(0));
}

} // namespace

PainelPesquisaConsultivo::PainelPesquisaConsultivo(int tagFiltro, int tagDatas, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tbsPesquisa"));
    QWidget* aba = this;
    const auto filtro = [tagFiltro](auto* w) {
        w->setProperty("tag", tagFiltro);
        return w;
    };
    auto* g = new QGridLayout(aba);
    int r = 0;
    const auto add = [&](const QString& rotulo, QLayout* campo, int coluna) {
        auto* l = new QLabel(rotulo, aba);
        g->addWidget(l, r, coluna * 2);
        g->addLayout(campo, r, coluna * 2 + 1);
        if (coluna == 1) ++r;
        return l;
    };
    cbStatus = filtro(comboNomeado(aba, "cbStatus"));
    cbStatus->addItems(statusPastas() + QStringList{QStringLiteral("Documentos"), QStringLiteral("Todos")});
    cbStatus->setCurrentText(QStringLiteral("Ativa"));
    add(QStringLiteral("Status"), linhaControles({cbStatus}), 0);
    edtNumeroPasta = filtro(editNomeado(aba, "edtNumeroPasta"));
    add(QStringLiteral("Número de pasta que contenha"), linhaControles({edtNumeroPasta}), 1);
    edtClientePes = filtro(editNomeado(aba, "edtClientePes"));
    QPushButton* btnBuscaCliente = botao(aba, "btnBuscaCliente", QStringLiteral("..."));
    add(QStringLiteral("Codigo do Cliente que contenha"), linhaControles({edtClientePes, btnBuscaCliente}), 0);
    QLineEdit* edtDescricaoPes = filtro(editNomeado(aba, "edtDescricaoPes"));
    add(QStringLiteral("Descrição que contenha"), linhaControles({edtDescricaoPes}), 1);
    edtSetorPes = filtro(editNomeado(aba, "edtSetorPes"));
    QPushButton* SpeedButton9 = botao(aba, "SpeedButton9", QStringLiteral("..."));
    add(QStringLiteral("Setor de custo"), linhaControles({edtSetorPes, SpeedButton9}), 0);
    const auto comLimpa = [&](QComboBox* c, const char* nomeLimpa) {
        return linhaControles({c, botaoLimpa(aba, nomeLimpa, [c] { c->setCurrentIndex(0); }, this)});
    };
    QComboBox* dblRitoPes = filtro(comboNomeado(aba, "dblRitoPes"));
    add(QStringLiteral("Rito"), comLimpa(dblRitoPes, "btnLimpaRitoPes"), 1);
    auto* dblResponsavelPes = new ListaRestrita(aba);
    dblResponsavelPes->setObjectName(QStringLiteral("dblResponsavelPes"));
    filtro(dblResponsavelPes);
    add(QStringLiteral("Responsável"), comLimpa(dblResponsavelPes, "btnLimpaResponsavelPes"), 0);
    QComboBox* dblUnidadePes = filtro(comboNomeado(aba, "dblUnidadePes"));
    add(QStringLiteral("Unidade"), comLimpa(dblUnidadePes, "btnLimpaUnidadePes"), 1);
    QLineEdit* edtContaPes = filtro(editNomeado(aba, "edtContaPes"));
    QPushButton* SpeedButton11 = botao(aba, "SpeedButton11", QStringLiteral("..."));
    add(QStringLiteral("Conta Cliente"), linhaControles({edtContaPes, SpeedButton11}), 0);
    QLineEdit* edtOutraPartePes = filtro(editNomeado(aba, "edtOutraPartePes"));
    add(QStringLiteral("Outra Parte"), linhaControles({edtOutraPartePes}), 1);
    QLineEdit* edtDataDe = editNomeado(aba, "edtDataEntradaDe");
    QLineEdit* edtDataAte = editNomeado(aba, "edtDataEntradaAte");
    for (QLineEdit* e : {edtDataDe, edtDataAte}) e->setProperty("tag", tagDatas);
    auto* lblA = new QLabel(QStringLiteral("a"), aba);
    QPushButton* btnLimpaDatas = botaoLimpa(aba, "btnLimpaDatas", [edtDataDe, edtDataAte] {
        edtDataDe->clear();
        edtDataAte->clear();
    }, this);
    add(QStringLiteral("Data de Entrada"), linhaControles({edtDataDe, lblA, edtDataAte, btnLimpaDatas}), 0);
    QComboBox* dblTipoPes = filtro(comboNomeado(aba, "dblTipoPes"));
    add(QStringLiteral("Tipo de projeto / processo"), comLimpa(dblTipoPes, "btnLimpaTipoPes"), 1);
    QLineEdit* edtContratoPes = filtro(editNomeado(aba, "edtContratoPes"));
    add(QStringLiteral("Número do Contrato"), linhaControles({edtContratoPes}), 0);
    QComboBox* dblGrupoEconomicoPes = filtro(comboNomeado(aba, "dblGrupoEconomicoPes"));
    add(QStringLiteral("Grupo Econômico"), comLimpa(dblGrupoEconomicoPes, "btnLimpaGrupoEconomicoPes"), 1);
    QComboBox* dblGrupoFinanceiroPes = filtro(comboNomeado(aba, "dblGrupoFinanceiroPes"));
    add(QStringLiteral("Grupo Financeiro"), comLimpa(dblGrupoFinanceiroPes, "btnLimpaGrupoFinanceiroPes"), 0);
    QComboBox* dblClassificacaoPes = filtro(comboNomeado(aba, "dblClassificacaoPes"));
    add(QStringLiteral("Classificação de Processo"), comLimpa(dblClassificacaoPes, "btnLimpaClassificacaoPes"), 1);
    QComboBox* dblEmpreendimentoPes = filtro(comboNomeado(aba, "dblEmpreendimentoPes"));
    QLabel* lblEmpreendimento = add(QStringLiteral("Empreendimento"),
                                    comLimpa(dblEmpreendimentoPes, "btnLimpaEmpreendimentoPes"), 0);
    lblEmpreendimento->setObjectName(QStringLiteral("lblEmpreendimento"));
    ++r;
    btnProcurar = botao(aba, "btnProcurar", QStringLiteral("&Procurar"));
    btnLimpar = botao(aba, "btnLimpar", QStringLiteral("Limpar"));
    auto* bl = new QHBoxLayout;
    bl->addStretch();
    bl->addWidget(btnLimpar);
    bl->addWidget(btnProcurar);
    g->addLayout(bl, r, 0, 1, 4);
    g->setRowStretch(r + 1, 1);

    listaDaPesquisa(dblRitoPes, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Rito ORDER BY Codigo"));
    listaDaPesquisa(dblResponsavelPes, QStringLiteral("SELECT Codigo, Nome FROM Rirod_Advogado ORDER BY Nome"));
    listaDaPesquisa(dblUnidadePes, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"));
    listaDaPesquisa(dblTipoPes, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_TipoP WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    listaDaPesquisa(dblGrupoEconomicoPes, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_GrupoCliente ORDER BY Descricao"));
    preencheFiltro(dblGrupoFinanceiroPes, QStringLiteral("SELECT codigo_grupofinanceiro, nome_grupofinanceiro FROM "
                                                        "Rirod_GrupoFinanceiro ORDER BY nome_grupofinanceiro"));
    listaDaPesquisa(dblClassificacaoPes, QStringLiteral("SELECT CLP_ID, DESCRICAO FROM Rirod_Classificacao_Pasta ORDER BY DESCRICAO"));
    preencheFiltro(dblEmpreendimentoPes, QStringLiteral("SELECT codigo_empreendimento, nome_empreendimento FROM "
                                                       "Rirod_Empreendimento ORDER BY nome_empreendimento"));

    ui::conecta(btnBuscaCliente, &QPushButton::clicked, this,
                [this] { edtClientePes->setText(ui_common::escolheCodigo(QStringLiteral("Iniciacli"), edtClientePes->text())); });
    ui::conecta(SpeedButton9, &QPushButton::clicked, this,
                [this] { edtSetorPes->setText(ui_common::escolheCodigo(QStringLiteral("IniciaSet"), edtSetorPes->text())); });
    ui::conecta(SpeedButton11, &QPushButton::clicked, this, [this, edtContaPes] {
        const auto conta = ui_common::escolheCodigos(
            {QStringLiteral("IniciaConAtiva"), edtContaPes->text(), false, std::nullopt, edtClientePes->text(), false, QString()});
        if (conta) edtContaPes->setText(*conta);
    });
    core::travaCliente(edtClientePes);
    core::travaCliente(btnBuscaCliente);
}

FiltrosPastaConsultivo PainelPesquisaConsultivo::filtros() const
{
    const auto txt = [this](const char* nome) {
        auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome));
        return e ? e->text().trimmed() : QString();
    };
    const auto dado = [this](const char* nome) {
        auto* c = findChild<QComboBox*>(QString::fromLatin1(nome));
        return c && c->currentIndex() >= 0 ? c->currentData() : QVariant();
    };
    const auto data = [&](const char* nome) {
        auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome));
        return e ? QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy")) : QDate();
    };
    FiltrosPastaConsultivo f;
    f.status = cbStatus->currentText();
    f.numero = edtNumeroPasta->text().trimmed();
    f.cliente = edtClientePes->text().trimmed();
    f.descricao = txt("edtDescricaoPes");
    f.setor = edtSetorPes->text().trimmed();
    f.rito = textoValor(dado("dblRitoPes"));
    f.advogado = textoValor(dado("dblResponsavelPes"));
    f.unidade = textoValor(dado("dblUnidadePes"));
    f.contaCliente = txt("edtContaPes");
    f.outraParte = txt("edtOutraPartePes");
    f.dataDe = data("edtDataEntradaDe");
    f.dataAte = data("edtDataEntradaAte");
    f.tipo = textoValor(dado("dblTipoPes"));
    f.contrato = txt("edtContratoPes");
    f.grupoEconomico = textoValor(dado("dblGrupoEconomicoPes"));
    f.grupoFinanceiro = dado("dblGrupoFinanceiroPes");
    f.classificacao = dado("dblClassificacaoPes");
    f.empreendimento = dado("dblEmpreendimentoPes");
    return f;
}

} // namespace lavrix::folders_quick
