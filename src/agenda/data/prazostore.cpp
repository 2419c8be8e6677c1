#include "agenda/data/prazostore.h"

#include "agenda/rules/servicosprazo.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

QVariant textoOuNulo(const QString& v) { return v.isEmpty() ? QVariant() : QVariant(v); }
QVariant dataOuNula(const QDateTime& v) { return v.isValid() ? QVariant(v) : QVariant(); }
QVariant inteiroOuNulo(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }
// An unset flag leaves the column to its default.
QVariant marcaOuNula(bool v) { return v ? QVariant(1) : QVariant(); }

std::optional<int> inteiroDe(const db::Query& q, const QString& coluna)
{
    if (q.isNull(coluna)) return std::nullopt;
    return q.value(coluna).toInt();
}

QDateTime dataDe(const db::Query& q, const QString& coluna)
{
    return q.isNull(coluna) ? QDateTime() : q.dateTime(coluna);
}

// The record's columns, as the deadline services take them.
QVariantMap colunasDoPrazo(const Prazo& p)
{
    return {{s("Pasta"), p.pasta},
            {s("id_pasta"), inteiroOuNulo(p.idPasta)},
            {s("Mov"), inteiroOuNulo(p.mov)},
            {s("CodMov"), p.codMov},
            {s("P_Cliente"), textoOuNulo(p.cliente)},
            {s("Unidade"), textoOuNulo(p.unidade)},
            {s("Advogado"), textoOuNulo(p.advogado)},
            {s("Advogado_or"), textoOuNulo(p.advogadoOr)},
            {s("Data"), dataOuNula(p.data)},
            {s("Data_Prazo"), dataOuNula(p.dataPrazo)},
            {s("prazo_fatal"), dataOuNula(p.prazoFatal)},
            {s("Data_Fech"), dataOuNula(p.dataFechamento)},
            {s("Aviso_dias"), inteiroOuNulo(p.avisoDias)},
            {s("Status"), p.status},
            {s("Ag_StatusExecucao"), textoOuNulo(p.statusExecucao)},
            {s("WF_Id"), inteiroOuNulo(p.workflow)},
            {s("valor_agenda"), p.valor == Currency() ? QVariant() : p.valor.toVariant()},
            {s("Obs"), textoOuNulo(p.obs)},
            {s("Ag_EOS"), marcaOuNula(p.ordemServico)},
            {s("AudienciaVirtual"), marcaOuNula(p.audienciaVirtual)},
            {s("LinkAudiencia1"), textoOuNulo(p.linkAudiencia1)},
            {s("LinkAudiencia2"), textoOuNulo(p.linkAudiencia2)}};
}

} // namespace

std::optional<Prazo> PrazoStore::le(int ident)
{
    db::Query q = m_db.select(s("SELECT * FROM Rirod_agenda_table WHERE Ident = :i"), {{s("i"), ident}});
    if (!q.next()) return std::nullopt;
    Prazo p;
    p.ident = ident;
    p.pasta = q.value(s("Pasta")).toString();
    p.idPasta = inteiroDe(q, s("id_pasta"));
    p.mov = inteiroDe(q, s("Mov"));
    p.codMov = q.value(s("CodMov")).toString();
    p.cliente = q.value(s("P_Cliente")).toString();
    p.unidade = q.value(s("Unidade")).toString();
    p.advogado = q.value(s("Advogado")).toString();
    p.advogadoOr = q.value(s("Advogado_or")).toString();
    p.data = dataDe(q, s("Data"));
    p.dataPrazo = dataDe(q, s("Data_Prazo"));
    p.prazoFatal = dataDe(q, s("prazo_fatal"));
    p.dataFechamento = dataDe(q, s("Data_Fech"));
    p.avisoDias = inteiroDe(q, s("Aviso_dias"));
    p.status = q.value(s("Status")).toInt();
    p.statusExecucao = q.value(s("Ag_StatusExecucao")).toString();
    p.workflow = inteiroDe(q, s("WF_Id"));
    p.valor = Currency::fromVariant(q.value(s("valor_agenda")));
    p.obs = q.value(s("Obs")).toString();
    p.ordemServico = q.value(s("Ag_EOS")).toInt() == 1;
    p.audienciaVirtual = q.value(s("AudienciaVirtual")).toInt() != 0;
    p.linkAudiencia1 = q.value(s("LinkAudiencia1")).toString();
    p.linkAudiencia2 = q.value(s("LinkAudiencia2")).toString();
    return p;
}

QVariantMap PrazoStore::leColunas(int ident)
{
    QVariantMap valores;
    db::Query q = m_db.select(s("SELECT * FROM Rirod_agenda_table WHERE Ident = :i"), {{s("i"), ident}});
    if (!q.next()) return valores;
    for (const QString& c : ServicoPrazos::colunas()) valores.insert(c, q.value(c));
    return valores;
}

int PrazoStore::insere(const Prazo& prazo) { return ServicoPrazos(m_db).insere(colunasDoPrazo(prazo)); }

} // namespace lavrix::agenda
