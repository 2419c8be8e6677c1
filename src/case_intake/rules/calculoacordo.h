#pragma once
// The amounts of a student's debt and of a debt agreement, kept in step as
// the collection staff type them, and the dates and values of the
// agreement's installments. Every figure is a Currency; only the stored
// totals are rounded, to cents.
#include "case_intake/record/espelhocobranca.h"

#include <QDate>
#include <QList>

namespace lavrix::case_intake {

// Student record (each only with debt and its second operand set).
void CalculaHonorariosAluno(AlunoWendal& a);     // fees = debt / 100 x %
void CalculaValorAcordoAluno(AlunoWendal& a);    // agreement = debt + fees
void CalculaPercHonorariosAluno(AlunoWendal& a); // % = fees x 100 / debt (0 without debt)

// Agreement.
// debt + interest + fine - discount, to cents; empty without a debt.
ValorOpcional PrimeiroTotalAcordo(const AcordoWendal& a);
// agreement + court costs + slips - down payment, to cents.
Currency SegundoTotalAcordo(const AcordoWendal& a);
// "Acordo + Dev.Adianta.".
Currency AcordoMaisCustas(const AcordoWendal& a);
void CalculaHonorariosAcordo(AcordoWendal& a);
void CalculaPercHonorariosAcordo(AcordoWendal& a);
void CalculaMultaAcordo(AcordoWendal& a);
void CalculaPercMultaAcordo(AcordoWendal& a);
void CalculaValorBoletosAcordo(AcordoWendal& a);
void CalculaValorParcelaAcordo(AcordoWendal& a);
// The totals of an agreement in edit: ValorAcordo = first total + fees,
// ValorTotal = second total, then the fees and the installment value; the
// down payment's shares follow.
void AtualizaTotaisAcordo(AcordoWendal& a);
// The down payment split over debt, interest, fees, court costs, fine and
// discount in proportion to the agreement's amounts, each to cents, the
// rest of the rounding on the debt's share (the shares sum to the down
// payment). Nothing without a down payment or amounts.
void CalculaCotasEntrada(AcordoWendal& a);

// Leaving "Quant.": a count above 0 fixes "Parcelas" to it (true: the box
// is disabled); otherwise the box is enabled and "Parcelas" kept.
bool AplicaQuantidadeBoletos(AcordoWendal& a);
// Leaving the down payment's slip fee: with a fee and no slip costs yet the
// slips take the fee with a count of 0.
void AplicaTaxaBoletoEntrada(AcordoWendal& a);
// A new agreement's defaults.
void IniciaAcordo(AcordoWendal& a);

// The due date of the installment n (0 = the first) from the first one.
QDate VencimentoParcela(const QDate& primeira, Periodicidade periodicidade, int quantidade, int n);
// The installments' values: the total in `parcelas` parts of cents, the
// rounding's rest on the last one (they sum to the total).
QList<Currency> ValoresParcelas(Currency total, int parcelas);

} // namespace lavrix::case_intake
