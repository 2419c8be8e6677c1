#pragma once
// The time sheets of the record's tab "Fichas Tempo Associadas": those an
// apportionment by hours fixed to the record (Cpr_Ident_Fixa), those billed
// to it, or those of every record of its project; and the project's
// description. Every value is bound.
#include "payables/rules/pesquisabaixas.h"
#include "platform/db/database.h"

#include <QString>

namespace lavrix::payables {

enum class VisaoFichasRateio {
    Projeto,             // fixed to or billed to any record of the project
    Fixadas,             // fixed to the record (the record panel's refresh)
    FixadasEFaturadas,   // fixed to or billed to the record (the box unticked)
};
// Numero, Data, Tempo, Advogado, NomeAdv, Tipo, DescTipo, Cliente, NomeCli,
// ValorT, Setor, NomeSetor, Unidade, NomeUnd, Cpr_Ident_Fixa.
ConsultaBaixas ConsultaFichasRateioCPR(VisaoFichasRateio visao, int cprIdent, int idProjeto);
QString DescricaoProjetoCPR(db::Database& db, int idProjeto);

} // namespace lavrix::payables
