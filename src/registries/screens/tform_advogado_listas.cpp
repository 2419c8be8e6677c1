// The lawyer registry's child lists: costs, positions and salaries,
// cost-sector allocations and per-client hour values of the current lawyer,
// their buttons and the checks before a row is saved.
#include "registries/screens/tform_advogado.h"

#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/screens/botoeslistafilha.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"

#include <QComboBox>
#include <QPushButton>

namespace lavrix::registries {

using ::lavrix::text::s;

QList<ui_common::Grid*> TForm_Advogado::gradesFilhas() const
{
    QList<ui_common::Grid*> out;
    for (const char* nome : {"gridCustos", "gridCargos", "gridSetores", "gridClientes", "gridHoras"})
        if (auto* g = findChild<ui_common::Grid*>(QLatin1String(nome))) out << g;
    return out;
}

void TForm_Advogado::abreListasFilhas()
{
    const bool pronto = qryAdvogado->isActive() && !qryAdvogado->isEditing();
    const QString codigo = pronto && !qryAdvogado->isEmpty() ? qryAdvogado->value(QStringLiteral("Codigo")).toString()
                                                              : QString();
    for (db::RecordSet* rs : {qryCusto, qryCargo, qrySetorAloc, qryHoras}) {
        if (!pronto) continue;
        rs->close();
        rs->setParam(QStringLiteral("adv"), codigo);
        rs->open();
        m_filhas.value(rs).second->segue(*rs);
    }
}

ListaAdvogado TForm_Advogado::lista(const db::RecordSet* rs) const
{
    return m_filhas.value(rs, {ListaAdvogado::Valores, nullptr}).first;
}

void TForm_Advogado::ligaListaFilha(db::RecordSet* rs, ListaAdvogado l, BotoesListaFilha* botoes)
{
    m_filhas.insert(rs, {l, botoes});
    const QString nome = RegraDaLista(l).aba;
    rs->beforePost = [this, nome](db::RecordSet& r) { antesDeGravarFilha(r, nome); };
    connect(rs, &db::RecordSet::stateChanged, this, [rs, botoes] { botoes->segue(*rs); });
    ui::conecta(botoes->inserir, &QPushButton::clicked, this, [this, rs] { insereFilha(rs); });
    ui::conecta(botoes->gravar, &QPushButton::clicked, this, [this, rs] { gravaFilha(rs); });
    ui::conecta(botoes->cancelar, &QPushButton::clicked, this, [rs] { rs->cancel(); });
    ui::conecta(botoes->apagar, &QPushButton::clicked, this, [this, rs] { apagaFilha(rs); });
}

void TForm_Advogado::insereFilha(db::RecordSet* rs)
{
    if (!qryAdvogado->isActive() || !rs->isActive()) return;
    const RegraListaAdvogado& regra = RegraDaLista(lista(rs));
    if (qryAdvogado->isEditing()) {
        ui::information(regra.avisoInserir);
        return;
    }
    if (*regra.acessoInserir && !ui_common::acessoPermitido(QLatin1String(regra.acessoInserir))) return;
    rs->append();
    const QString codigo = qryAdvogado->isEmpty() ? QString() : qryAdvogado->value(QStringLiteral("Codigo")).toString();
    rs->setValue(regra.colunaAdvogado, codigo);
}

void TForm_Advogado::adicionaClienteValores(const QString& cliente)
{
    if (!qryAdvogado->isActive() || qryAdvogado->isEmpty() || qryAdvogado->isEditing()) return;
    const QString advogado = qryAdvogado->value(QStringLiteral("Codigo")).toString();
    if (advogado.isEmpty() || cliente.isEmpty()) return;
    if (qryHoras->isEditing()) return;
    qryHoras->append();
    qryHoras->setValue(QStringLiteral("Advogado"), advogado);
    qryHoras->setValue(QStringLiteral("Cliente"), cliente);
    qryHoras->setValue(QStringLiteral("RazaoCliente"), qryClientes->lookup(QStringLiteral("Codigo"), {cliente},
                                                                           QStringLiteral("Razao")));
    if (auto* e = findChild<QComboBox*>(QStringLiteral("cbTipoRem"))) e->setFocus();
}

void TForm_Advogado::antesDeGravarFilha(db::RecordSet& r, const QString& nomeAba)
{
    // The child-row guard.
    if (!qryAdvogado->isActive()) throw ui::Abort();
    const QString codigo = qryAdvogado->isEmpty() ? QString() : qryAdvogado->value(QStringLiteral("Codigo")).toString();
    if (codigo.isEmpty() && r.state() == db::DataSetState::Insert) {
        ui::information(s("Conclua a alteração/inclusão no advogado atual antes de executar uma manutenção em '") +
                        nomeAba + QStringLiteral("'."));
        throw ui::Abort();
    }
    if (&r == qryCusto) {
        if (const auto recusa = ConfereCusto(r.value(QStringLiteral("data")).toDate())) {
            ui::information(*recusa);
            throw ui::Abort();
        }
        for (const char* c : {"custo_fixo", "custo_indireto"})
            if (r.value(QLatin1String(c)).isNull()) r.setValue(QLatin1String(c), QVariant::fromValue(Currency()));
    } else if (&r == qryCargo) {
        if (const auto recusa = ConfereCargo(r.value(QStringLiteral("dt_salario")).toDate(),
                                             r.value(QStringLiteral("cargo")).toString(),
                                             !r.value(QStringLiteral("salario")).isNull())) {
            ui::information(*recusa);
            throw ui::Abort();
        }
    } else if (&r == qrySetorAloc) {
        AlocacaoSetor a;
        a.setor = r.value(QStringLiteral("Cod_Setor")).toString();
        a.entrada = r.value(QStringLiteral("DataEntrada")).toDate();
        a.saida = r.value(QStringLiteral("DataSaida")).toDate();
        if (!r.value(QStringLiteral("HorasDia")).isNull()) a.horasDia = r.value(QStringLiteral("HorasDia")).toInt();
        if (!r.value(QStringLiteral("PercentAlocacaoExterna")).isNull())
            a.percentExterno = r.value(QStringLiteral("PercentAlocacaoExterna")).toInt();
        if (const auto recusa = ConfereAlocacao(a)) {
            ui::information(*recusa);
            throw ui::Abort();
        }
    } else if (&r == qryHoras) {
        r.setValue(QStringLiteral("Advogado"), codigo);
    }
}

bool TForm_Advogado::gravaFilha(db::RecordSet* rs)
{
    if (!rs->isEditing()) return true;
    const RegraListaAdvogado& regra = RegraDaLista(lista(rs));
    if (*regra.acessoGravar && !ui_common::acessoPermitido(QLatin1String(regra.acessoGravar))) return false;
    core::TrataErroGravacao trata;
    if (rs == qryCusto) {
        // A second cost of the lawyer on one date is told in the registry's
        // words; any other failure with the database's.
        trata = [](const std::exception& e) {
            const auto* erro = dynamic_cast<const db::DbError*>(&e);
            if (erro && erro->kind() == db::ErrorKind::UniqueViolation)
                ui::information(s("Não foi possível cadastrar este custo.\rFavor verificar se já existe registro nesta "
                                  "data para este advogado"));
            else
                ui::error(s("Não foi possível cadastrar este custo.\rErro: ") + QString::fromUtf8(e.what()));
        };
    } else if (rs == qrySetorAloc) {
        trata = [](const std::exception& e) {
            ui::error(s("Não foi possível cadastrar este setor de custo.\rErro: ") + QString::fromUtf8(e.what()));
        };
    }
    if (!core::SalvaDataSet(*rs, {}, true, trata)) return false;
    if (rs == qrySetorAloc) {
        const QVariant chave = rs->value(QStringLiteral("Codigo"));
        rs->close();
        rs->open();
        rs->locate(QStringLiteral("Codigo"), chave);
    }
    return true;
}

void TForm_Advogado::apagaFilha(db::RecordSet* rs)
{
    if (!rs->isActive() || rs->isEmpty() || rs->isEditing()) return;
    const RegraListaAdvogado& regra = RegraDaLista(lista(rs));
    if (qryAdvogado->isEditing()) {
        ui::information(regra.avisoApagar);
        return;
    }
    if (*regra.acessoApagar && !ui_common::acessoPermitido(QLatin1String(regra.acessoApagar))) return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    core::ApagaDataSet(*rs);
}

} // namespace lavrix::registries
