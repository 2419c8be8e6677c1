#pragma once
// The texts a folder derives from its own values: the display columns of the
// record (a memo on one line, the pole, the workflow's timing, the client's
// name of a joint suit), the report note as HTML, the sector's free field,
// the automatic description and the contract-limit mail.
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace lavrix::folders {

// A memo's text on one line: trimmed, carriage returns and line feeds become blanks.
QString textoEmUmaLinha(const QString& texto);

// The pole by its number (0 Autor, 1 Réu, 2 Parte interessada, 3
// Autor/Réu); empty for none or another number.
QString poloPorExtenso(const QVariant& polo);

// The workflow's timing: "Atrasado" when the limit passed before the exit
// (or before now, without an exit), "Em Tempo" otherwise; nothing without a limit.
QVariant tempoWorkflow(const QDateTime& limite, const QDateTime& saida, const QDateTime& agora);

// The client's name as the folder list shows it: a joint suit's name reads
// "Litisconsorcio:<nome> e outros".
QString nomeClienteExibido(const QString& nome, bool litisconsorcio);

// The report note as the web portal shows it: escaped, one paragraph per line.
QString anotacaoEmHtml(const QString& anotacao);

// The folder column a sector's free field names ("1".."3" or
// "Config1".."Config3", case ignored), as "Config1".."Config3"; empty for another.
QString colunaCampoLivreSetor(const QString& campoLivre);

// The description made for a folder without one: form 1 is the project
// type's description; form 2 puts the client's name before it and the
// lawsuit number, when there is one, after it.
QString descricaoAutomaticaPasta(int forma, const QString& descricaoTipo, const QString& cliente,
                                 const QString& processo);

// The mail sent when a contract passes its folder limit; values escaped.
QString mensagemLimiteContrato(const QString& cliente, const QString& contrato, const QString& pasta,
                               const QString& limite, qint64 cadastradas);

} // namespace lavrix::folders
