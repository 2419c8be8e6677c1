#include "folders/search/tfrmhistfase_filtro.h"

#include "folders/search/criteriospesquisa.h"
#include "folders/search/montapesquisapastas.h"
#include "folders/search/paginapesquisapastas.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {
using ::lavrix::text::s;

QLineEdit* caixaDataFiltro(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(s(nome));
    e->setProperty("tag", int(ui_common::TagData));
    e->setInputMask(s("00/00/0000;_"));
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(s("00/00/00000")) + 16);
    return e;
}
QToolButton* limpa(QWidget* pai, const char* nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(s(nome));
    b->setText(s("X"));
    b->setToolTip(s("Limpar"));
    return b;
}
} // namespace

std::optional<db::SqlCondition> MontaFiltroHistoricoFase(const CriterioHistoricoFase& c)
{
    const bool inicial = preenchido(c.dataInicial), final_ = preenchido(c.dataFinal);
    if (inicial != final_) return std::nullopt;
    QList<db::SqlCondition> clausulas;
    if (inicial) {
        // Whole days: from the first day's start up to the end of the last.
        const QDate de = *dataDigitada(c.dataInicial), ate = *dataDigitada(c.dataFinal);
        clausulas << db::SqlCondition::halfOpen(s("Data"), QDateTime(de, QTime(0, 0)),
                                                QDateTime(ate.addDays(1), QTime(0, 0)));
    }
    if (!c.usuario.trimmed().isEmpty()) clausulas << db::SqlCondition::equals(s("Usuario"), c.usuario.trimmed());
    if (!c.fase.trimmed().isEmpty()) clausulas << db::SqlCondition::equals(s("Registro_Atual"), c.fase.trimmed());
    if (clausulas.isEmpty()) return db::SqlCondition();
    const db::SqlCondition onde = db::SqlCondition::allOf(clausulas);
    return db::SqlCondition(s("P.Codigo_Comp IN (SELECT Ident_Registro FROM Rirod_Auditoria "
                              "WHERE Tabela = 'Rirod_Pastas' AND ") +
                                onde.positionalSql() + QLatin1Char(')'),
                            onde.values());
}

TfrmHistFase_Filtro::TfrmHistFase_Filtro(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmHistFase_Filtro"));
    setWindowTitle(s("Filtro pelo Histórico da Fase"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);

    auto* layout = new QVBoxLayout(this);
    auto* grade = new QGridLayout;
    layout->addLayout(grade);

    edtDataInicial = caixaDataFiltro(this, "edtDataInicial");
    edtDataFinal = caixaDataFiltro(this, "edtDataFinal");
    auto* limpaDatas = limpa(this, "btnLimpaDatas");
    auto* datas = new QHBoxLayout;
    datas->addWidget(edtDataInicial);
    datas->addWidget(new QLabel(s("a"), this));
    datas->addWidget(edtDataFinal);
    datas->addWidget(limpaDatas);
    datas->addStretch();
    grade->addWidget(new QLabel(s("Data da Alteração"), this), 0, 0);
    grade->addLayout(datas, 0, 1);

    cbxUsuario = new ListaPesquisa(this);
    cbxUsuario->setObjectName(s("cbxUsuario"));
    cbxUsuario->carrega(s("SELECT Codigo, Codigo || ' - ' || COALESCE(Nome, '') FROM Rirod_Sistema ORDER BY Codigo"));
    auto* limpaUsuario = limpa(this, "btnLimpaUsuario");
    grade->addWidget(new QLabel(s("Usuário"), this), 1, 0);
    auto* usuario = new QHBoxLayout;
    usuario->addWidget(cbxUsuario, 1);
    usuario->addWidget(limpaUsuario);
    grade->addLayout(usuario, 1, 1);

    cbxFase = new ListaPesquisa(this);
    cbxFase->setObjectName(s("cbxFase"));
    cbxFase->carrega(s("SELECT Codigo, Descricao FROM Rirod_FaseP WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    auto* limpaFase = limpa(this, "btnLimpaFase");
    grade->addWidget(new QLabel(s("Fase"), this), 2, 0);
    auto* fase = new QHBoxLayout;
    fase->addWidget(cbxFase, 1);
    fase->addWidget(limpaFase);
    grade->addLayout(fase, 2, 1);

    auto* botoes = new QHBoxLayout;
    auto* btnLimparTudo = new QPushButton(s("Limpar tudo"), this);
    btnLimparTudo->setObjectName(s("btnLimparTudo"));
    auto* btnCancelar = new QPushButton(s("Cancelar"), this);
    btnCancelar->setObjectName(s("btnCancelar"));
    auto* btnGravar = new QPushButton(s("Gravar"), this);
    btnGravar->setObjectName(s("btnGravar"));
    botoes->addWidget(btnLimparTudo);
    botoes->addStretch();
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    resize(460, sizeHint().height());

    ui::conecta(limpaDatas, &QToolButton::clicked, this, [this] {
        edtDataInicial->clear();
        edtDataFinal->clear();
    });
    ui::conecta(limpaUsuario, &QToolButton::clicked, this, [this] { cbxUsuario->limpa(); });
    ui::conecta(limpaFase, &QToolButton::clicked, this, [this] { cbxFase->limpa(); });
    ui::conecta(btnLimparTudo, &QPushButton::clicked, this, [this] { btnLimparTudoClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui_common::ConfiguraComponentes(this);
    ui_common::AplicaRegrasTela(this);
}

CriterioHistoricoFase TfrmHistFase_Filtro::criterio() const
{
    return {edtDataInicial->text(), edtDataFinal->text(), cbxUsuario->codigo(), cbxFase->codigo()};
}

void TfrmHistFase_Filtro::btnLimparTudoClick()
{
    edtDataInicial->clear();
    edtDataFinal->clear();
    cbxUsuario->limpa();
    cbxFase->limpa();
}

void TfrmHistFase_Filtro::btnGravarClick()
{
    std::optional<db::SqlCondition> condicao;
    try {
        condicao = MontaFiltroHistoricoFase(criterio());
    } catch (const DataPesquisaInvalida& e) {
        ui::error(s("\"%1\" não é uma data válida.").arg(e.texto().trimmed()));
        return;
    }
    if (!condicao) {
        ui::warning(s("O intervalo de datas está incompleto."));
        return;
    }
    if (aoGravar) aoGravar(*condicao);
    accept();
}

} // namespace lavrix::folders
