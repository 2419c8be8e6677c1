#pragma once
// The duplication of a payable/receivable into N copies shifted by days,
// months or years and numbered by a step (instalments, recurring bills):
// the checks of the typed numbers, the question, the dates and number of
// each copy and the copying itself, each copy in its own transaction.
#include "platform/db/database.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace lavrix::payables {

enum class UnidadeDuplicacao { Dias, Meses, Anos };

struct NumerosDuplicacao {
    int copias = 0;      // N
    int documentos = 0;  // K, the step of the number
    int data = 0;        // D, the step of the dates
};
// The typed boxes: the error (without its "Erro ao preencher. " prefix), or
// the numbers. The boxes take integers only (a leading minus allowed); an
// empty date step counts 0.
struct VerificacaoDuplicacao {
    QString erro;
    NumerosDuplicacao numeros;
};
VerificacaoDuplicacao VerificaDuplicacaoCPR(const QString& copias, const QString& documentos, const QString& data);
// "Você optou por fazer N cópias deste lançamento, somando D Dia(s) …".
QString PerguntaDuplicacaoCPR(const NumerosDuplicacao& n, UnidadeDuplicacao unidade);

// A date moved by passos units; months and years clip the day to the end
// of a shorter month (29 February becomes 28 in a common year).
QDate DeslocaDataDuplicacao(const QDate& data, UnidadeDuplicacao unidade, int passos);
// The programmed date of a copy: its due date, moved by weekday first when
// asked (Sunday +2, Monday to Thursday +1, Friday and Saturday +3), then
// forward to a working day.
QDate ProgramacaoCopiaCPR(const QDate& vencimento, bool porDiaDaSemana, const std::function<bool(const QDate&)>& diaUtil);
// The number of copy i (1-based): the source's when the step is below 1;
// step·i + the counter's value when renumbering; else step·i + the source
// number when it is a whole number, or the source number followed by the
// digits of step·i.
QString NumeroCopiaCPR(int passo, int i, std::optional<qint64> contador, const QString& numeroFonte);

// What an installation changes in the duplication dialog, by its profile.
struct PerfilDuplicacaoCPR {
    bool atualizaNumeracao = false;   // "Atualizar a numeração de faturas no sistema" shown and checked
    bool duplicaRateio = false;       // "Duplicar rateio (se houver)" starts checked
    bool programacaoPorDiaDaSemana = false; // the copies' programmed dates move by weekday first
};
PerfilDuplicacaoCPR PerfilDuplicacao(const QString& perfil);

struct PedidoDuplicacaoCPR {
    int fonte = 0;                 // the record copied
    NumerosDuplicacao numeros;
    UnidadeDuplicacao unidade = UnidadeDuplicacao::Dias;
    bool competencia = false;      // the competence date moves too
    bool atualizaNumeracao = false; // the numbers come from the settings row's counter
    bool rateio = false;           // the apportionment lines are copied
    bool programacaoPorDiaDaSemana = false; // receivables of the installations that complete dates
    QString usuario;
    QDateTime agora;
    std::function<bool(const QDate&)> diaUtil;
};
struct DuplicacaoCPR {
    QList<int> copias;   // the keys written, in order
    QString erro;        // the failure's message; the copies before it stay
};
// Writes the copies, each in its own transaction (with its lines); the
// commissions of a receivable's copy are generated after it is written.
// With renumbering every number is taken at once from the counter.
DuplicacaoCPR DuplicaCPR(db::Database& db, const PedidoDuplicacaoCPR& p);

} // namespace lavrix::payables
