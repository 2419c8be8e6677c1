#pragma once
// The decisions over the monitoring rules: a member's integration status and
// colour, the days' texts, what the robot can follow for a found lawsuit,
// and the operations of the rules window with their messages (asked and
// shown through the prompt service).
#include "monitoring/record/regravigilo.h"
#include "platform/db/database.h"

#include <QHash>

namespace lavrix::monitoring {

// Status_Integracao of a member: the first of "Número CNJ inválido", "UF
// inválida", "Nível instância não configurado", "Sem integração",
// "Instância inválida", "Monitorando", "Sem monitoramento" that applies.
QString StatusMembro(const MembroRegra& m);

enum class CorStatus { Normal, Pendente, Problema };
// "Sem integração" is pending (yellow), "Monitorando" normal, anything
// else a problem (red).
CorStatus CorDoStatus(const QString& status);

// "1,3,7" -> "Seg,Qua,Dom".
QString DiasParaTexto(const QString& dias);
// The ticked days (index 0 Seg .. 6 Dom) as "1,3,7"; empty when none.
QString DiasMarcados(const QList<bool>& marcados);
// The typed filter date when it is a date (old dates allowed); invalid else.
QDate DataFiltroDigitada(const QString& texto);
// "Andamentos", "Peças", "Todos".
QString TextoBuscaPeca(int buscaPeca);

// Sigla_Tribunal, Status_Integracao and Integracao of a found lawsuit.
void CalculaIntegracao(LinhaResultadoRegra& linha, const MarcasCredenciais& marcas,
                       const QHash<QString, TribunalIntegracao>& tribunais);
// Whether the kind of search can be chosen (documents and some movements
// service set); otherwise it stays "Andamentos".
bool TipoPesquisaLiberado(const MarcasCredenciais& marcas);

// The rule's members with their status.
QList<MembroRegra> ListarProcessosRegra(db::Database& db, int regra);

// The one way an instance joins a rule. A failure is shown ("Erro -
// Criação Regra") and answered false; nothing of it stays.
bool InserirProcessoRegra(db::Database& db, const ProcessoRegra& p);

// Adding a folder by hand: answers whether it joined; refusals are warned.
bool AdicionaPastaRegra(db::Database& db, const RegraVigilo& regra, const QString& pasta, const QString& usuario);

// Taking a member off its rule (asks first when it is integrated). A
// failure is shown with the database's text. Answers whether it left.
bool RetiraPastaRegra(db::Database& db, const MembroRegra& membro, const QString& usuario);

// Deleting a rule after the question; answers whether it was deleted.
bool ExcluiRegra(db::Database& db, const RegraVigilo& regra, const QString& usuario);

// Saving the rule's times, days, filter date and search kind after the
// question; answers whether it was saved.
bool SalvaRegra(db::Database& db, const RegraVigilo& regra);

// Creating a rule from the search's rows: the name checked, the overwrite
// question, the rule, then a member for each row the robot can follow.
// Answers the new rule's code; 0 when nothing was created, or when a member
// failed (the rule and the members already added stay, as the message said).
int CriaRegra(db::Database& db, const RegraVigilo& regra, const QList<LinhaResultadoRegra>& linhas, bool substitui,
              const QString& legendaSubstitui);

} // namespace lavrix::monitoring
