#include "folders/objects/valoresobjetos.h"

#include "core/routines/numeros.h"
#include "core/routines/safesave.h"
#include "core/routines/verificacoes.h"
#include "folders/record/tpastas.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

Currency moeda(const db::RecordSet& rs, const char* campo) { return Currency::fromVariant(rs.value(s(campo))); }

QString soma(Currency valor) { return core::FormataValor(7, 2, valor.toDouble()).trimmed(); }

bool pastaAberta(const Tpastas& p) { return p.isActive() && p.recordCount() > 0; }

} // namespace

SomaObjetos SomaObjetosPasta(db::Database& db, const QString& pasta, const QString& tribunal)
{
    QString sql = s("SELECT COUNT(*) AS Numero, SUM(ValorObj) AS Valorcausa, SUM(ValorPObj) AS valorpcausa, "
                    "SUM(ValorCond_O) AS ValorCond, SUM(ValorFinal_O) AS Valorfinal FROM Rirod_ObjetosMov "
                    "WHERE Codigo_Comp = :pasta");
    db::Params p{{s("pasta"), pasta}};
    if (!tribunal.trimmed().isEmpty()) {
        sql += s(" AND Tribunal = :tribunal");
        p.insert(s("tribunal"), tribunal.trimmed());
    }
    db::Query q = db.select(sql, p);
    SomaObjetos r;
    if (!q.next()) return r;
    r.numero = q.value(0).toInt();
    r.valor = q.money(1);
    r.provavel = q.money(2);
    r.arbitrado = q.money(3);
    r.final = q.money(4);
    return r;
}

QString TextoValoresObjetos(const ValoresPasta& pasta, const SomaObjetos& somas)
{
    QString texto;
    if (pasta.causa != somas.valor)
        texto += s("Valor do Projeto/Causa não é igual à soma dos objetos (") + soma(somas.valor) + s("). \r");
    if (pasta.pcausa != somas.provavel)
        texto += s(" Valor Provável não é igual à soma dos objetos (") + soma(somas.provavel) + s("). \r");
    if (pasta.cond != somas.arbitrado)
        texto += s(" Valor Arbitrado não é igual à soma dos objetos (") + soma(somas.arbitrado) + s("). \r");
    if (pasta.final != somas.final)
        texto += s(" Valor Final não é igual à soma dos objetos (") + soma(somas.final) + s("). \r");
    return texto;
}

bool VerificaValoresObjetos(Tpastas& pastas, bool gravaPasta, int pastaVObjeto, AbaValores* aba)
{
    if (aba) *aba = AbaValores::Nenhuma;
    if (!pastaAberta(pastas)) return true;
    const ValoresPasta valores{moeda(pastas, "ValorCausa"), moeda(pastas, "ValorPCausa"), moeda(pastas, "ValorCond"),
                               moeda(pastas, "ValorFinal")};
    const auto fim = [&](bool diferente) {
        if (!aba) return;
        if (gravaPasta) *aba = AbaValores::Objetos;
        else if (diferente) *aba = AbaValores::Complemento;
    };
    if (!(valores.causa > Currency() || valores.pcausa > Currency() || pastaVObjeto == 2)) return true;
    db::Database db = pastas.database();
    const QString pasta = pastas.value(s("Codigo_Comp")).toString();
    const SomaObjetos somas = SomaObjetosPasta(db, pasta, pastas.value(s("Tribunal_1")).toString());
    if (somas.numero == 0) return true;
    const QString texto = TextoValoresObjetos(valores, somas);
    bool gravou = true;
    if (!texto.isEmpty()) {
        if (pastaVObjeto == 1) {
            ui::information(texto);
        } else if (core::Confirma(texto + s("Deseja Corrigir?"))) {
            if (gravaPasta && !pastas.isEditing()) pastas.edit();
            if (pastas.isEditing()) {
                pastas.setValue(s("ValorPCausa"), somas.provavel.toVariant());
                pastas.setValue(s("ValorCausa"), somas.valor.toVariant());
                pastas.setValue(s("ValorCond"), somas.arbitrado.toVariant());
                pastas.setValue(s("ValorFinal"), somas.final.toVariant());
                if (gravaPasta) gravou = core::SalvaDataSet(pastas);
            }
        }
    }
    fim(!texto.isEmpty());
    return gravou;
}

bool TotaisPastaObjetos(Tpastas& pastas)
{
    if (!pastaAberta(pastas)) return true;
    db::Database db = pastas.database();
    const SomaObjetos somas = SomaObjetosPasta(db, pastas.value(s("Codigo_Comp")).toString(), QString());
    if (!pastas.isEditing()) pastas.edit();
    if (!pastas.isEditing()) return false;
    pastas.setValue(s("ValorPCausa"), somas.provavel.toVariant());
    pastas.setValue(s("ValorCond"), somas.arbitrado.toVariant());
    pastas.setValue(s("ValorFinal"), somas.final.toVariant());
    return core::SalvaDataSet(pastas);
}

} // namespace lavrix::folders
