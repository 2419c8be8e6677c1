/*
 * Saves one entry, or hands it to DuplicaAgendamento when a series is asked, and reports both
 * paths in the same result. A lone entry is checked first and written only if nothing was refused.
 */
#include "agenda/rules/salvamentoprazo.h"

#include "platform/db/dberror.h"

namespace lavrix::agenda {

ResultadoSalvamento SalvaPrazo(db::Database& db, const RegistroPrazo& r, const UsuarioPrazo& usuario,
                               const OpcoesGravacao& opcoes, const std::optional<PedidoSerie>& serie)
{
    ResultadoSalvamento out;
    out.chaveCopia = opcoes.chaveCopia;
    out.serie = opcoes.serie;
    if (serie) {
        // The run changes its options, so it works on a copy; the new copy key and series markers
        // go back through the result.
        OpcoesGravacao o = opcoes;
        const ResultadoSerie res = DuplicaAgendamento(db, r, usuario, o, *serie, core::Feriados::carrega(db));
        out.idents = res.idents;
        out.completa = res.completa;
        out.falha = res.falha;
        out.chaveCopia = o.chaveCopia;
        out.serie = o.serie;
        return out;
    }
    RegistroPrazo verificado = r;
    if (std::optional<FalhaGravacao> f = VerificaGravacaoPrazo(db, verificado, usuario, opcoes)) {
        out.falha = std::move(f);
        return out;
    }
    try {
        const ResultadoGravacao g = GravaPrazo(db, verificado, usuario, opcoes);
        out.idents = {g.ident};
        out.chaveCopia = g.chaveCopia;
        out.completa = true;
    } catch (const db::DbError& e) {
        out.erroBanco = e.text();
    }
    return out;
}

} // namespace lavrix::agenda
