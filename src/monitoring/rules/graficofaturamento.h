#pragma once
// The billing dashboard's rules: reading the server's answer, what each
// series and label shows, the left axis, the month and year choice, and
// whose account is asked.
#include "monitoring/record/faturamentovigilo.h"
#include "monitoring/rules/servicovigilo.h"
#include "platform/db/database.h"

#include <QByteArray>
#include <QDate>
#include <optional>
#include <stdexcept>

namespace lavrix::monitoring {

// An answer that is not the expected JSON; what() says what is wrong.
class ErroFaturamentoVigilo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The first element of `result`: anterior, dias (DATA as "yyyy-MM-ddThh:mm:ss")
// and dados. Throws ErroFaturamentoVigilo when a member is missing or a
// value cannot be read.
FaturamentoVigilo LeFaturamentoVigilo(const QByteArray& corpo);

// The series, labels and axis of the month; "Monitorado" stops at today.
DesenhoFaturamento DesenhaFaturamento(const FaturamentoVigilo& f, const QDate& hoje);

// The left axis' maximum for a last-day figure: itself up to 500, else
// 500 more.
double EixoFaturamento(double ultimoFaturamento);

// "01 - janeiro" … "12 - dezembro".
QStringList MesesVigilo();
// "2019" … "2040", then the empty item.
QStringList AnosVigilo();

// A month and year choice as the combos' indexes (-1: none).
struct EscolhaMesVigilo {
    int mes = -1;
    int ano = -1;
    bool operator==(const EscolhaMesVigilo&) const = default;
};
// The current month and year (no year when it is not listed).
EscolhaMesVigilo MesAtualVigilo(const QDate& hoje);
// One month back: from January to December and the year one item back,
// staying at the first item.
EscolhaMesVigilo MesAnteriorVigilo(EscolhaMesVigilo e);
// One month on: from December to January and the year one item on,
// staying at the last item.
EscolhaMesVigilo MesSeguinteVigilo(EscolhaMesVigilo e);
// The first and last day of the choice; nullopt when month or year is
// missing (the empty year item included).
std::optional<QPair<QDate, QDate>> PeriodoVigilo(EscolhaMesVigilo e);

// The monitoring account asked: usu_bot and sen_bot of the settings row,
// or the other account when both its user and password are filled.
// nullopt with no settings row or an empty user.
std::optional<ContaVigilo> ContaFaturamentoVigilo(db::Database& db, const ContaVigilo& outra);

} // namespace lavrix::monitoring
