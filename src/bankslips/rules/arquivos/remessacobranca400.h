#pragma once
// The collection remittance of the older collection road: one file per
// collection agreement, written from the titles waiting in the work table
// (CobrTemp) for the agreement's bank number, with the values the
// remittance screen takes (carteira, instructions, message, convênio ...).
//
// The agreement's bank number and the screen's "Padrão do Envio" choose the
// layout (EscolheLayoutCobranca). Each bank with a CNAB 400 layout of its
// own lays out its records in a LayoutCobranca400 found by bank number
// (banks 001, 231, 291, 347 and 424 here, 237 and 341 in
// remessacobranca237341.h; others register theirs with
// RegistraLayoutCobranca400); the CNAB 240 layout is a writer installed with
// DefineEscritorCobranca240 (EscreveRemessaCobranca240 from the start).
//
// Every record is built through the fixed-width record kit and the whole
// file is built before anything is written: a numeric or money value that
// does not fit its field stops the run naming the title and the field, and
// nothing is written. The records are numbered 000001, 000002 ... in writing
// order without gaps (positions 395-400).
#include "bankslips/record/conveniocobranca.h"
#include "bankslips/rules/arquivos/cobrancacnab400.h"
#include "bankslips/rules/arquivos/registrofixo.h"
#include "bankslips/rules/resultado.h"
#include "core/clock.h"
#include "platform/db/database.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace lavrix::bankslips {

// "Padrão do Envio" of the remittance screen; "Normal" and "CNAB 400" are
// the same choice in effect.
enum class PadraoEnvioCobranca { Normal, ForcarCnab240, Cnab400 };
// The texts of the choice, in the screen's order.
QStringList TextosPadraoEnvioCobranca();

enum class LayoutCobranca {
    Cnab400,         // the bank's own CNAB 400 records (a LayoutCobranca400)
    Cnab240,         // FEBRABAN CNAB 240 (the installed EscritorCobranca240)
};
// 001 always CNAB 400; 231, 237, 291, 341, 347 and 424 CNAB 400 unless
// "Forçar CNAB-240"; any other bank CNAB 240.
LayoutCobranca EscolheLayoutCobranca(const QString& numeroBanco, PadraoEnvioCobranca padrao);

// The screen's values of a run.
struct EnvioCobranca {
    QString carteira;            // "Numero da Carteira"
    QString instrucao1;          // "Instrução 1"
    QString instrucao2;          // "Instrução 2"
    QString mensagem;            // "Mensagem do Bloquete"
    QString convenio;            // "Número do Convênio"
    QString ocorrencia;          // "Código da Ocorrencia:"
    QString especie;             // "Espécie de Título"
    Currency multa;              // "Percentual de Multa"
    QString emissaoPapeleta;     // "Condição para emissão da papeleta de cobrança"
    QString sequencialArquivo;   // "Numero Sequencial de envio do Arquivo"
    QString razaoSocial;         // the chosen business unit's company name
    QString cnpj;                // and CNPJ (punctuation removed by the writer)
    PadraoEnvioCobranca padrao = PadraoEnvioCobranca::Cnab400;
};

// A title as the run writes it: the work-table row and its payer.
struct TituloRemessaCobranca {
    TituloCobranca linha;
    PagadorCobranca pagador;
    // The number composed for the row by MontaNossoNumero during the run
    // (bank 001 stores it in linha.numeroBanco too).
    QString nossoNumeroComposto;
    // The receivables the row stands for: its own, or those recorded with a
    // grouped row.
    QList<qint64> receberes = {};
    // The nosso número the run gives those receivables (banks 237 and 341);
    // empty when they keep theirs.
    QString nossoNumeroReceber = {};
};

// Everything a bank's records read while the file is built.
struct ContextoRemessaCobranca {
    ConvenioCobranca convenio;   // the agreement; the series a bank advances are changed here
    EnvioCobranca envio;
    QDate geracao;               // the generation date (the clock's)
    QString bordero;             // the run's borderô code (CodigoBorderoRun)
    int contadorTitulo = 0;      // the title counter of the nosso-número rules
    // AskDescr(bank number, type, code) of the registered descriptions.
    std::function<QString(const QString&, const QString&, const QString&)> descricao;
    // The agreement's own slip message lines, in the order registered, the
    // empty ones left out (the message records of banks 237 and 341).
    QStringList mensagensConvenio;
    // The agreement of a work row's Conta (the CNAB 240 segment P); nullopt
    // for a code no agreement has.
    std::function<std::optional<ConvenioCobranca>(const QString&)> convenioDaConta;
};

// The records of one bank's CNAB 400 collection remittance. Each record goes
// through saida.junta (positions 1-394; the sequence number is the
// output's).
class LayoutCobranca400 {
public:
    virtual ~LayoutCobranca400() = default;
    // The header record(s).
    virtual void headers(SaidaCnab400& saida, ContextoRemessaCobranca& ctx) const = 0;
    // The title's detail and any record that belongs to it (a message record).
    virtual void detalhe(SaidaCnab400& saida, ContextoRemessaCobranca& ctx, TituloRemessaCobranca& titulo) const = 0;
    // The trailer: "9", blanks and the sequence number unless the bank's differs.
    virtual void trailer(SaidaCnab400& saida, ContextoRemessaCobranca& ctx) const;
    // Bank 001 composes the nosso número of a row without one before its
    // detail, and keeps it in the work table.
    virtual bool compoeNossoNumero() const { return false; }
    // How much the title counter grows after each detail besides the one
    // of the run (bank 001: one more, so its titles use 1, 3, 5 ...).
    virtual int passoExtraContador() const { return 0; }
};

// The layout of a bank number, or null when the bank has none of its own.
const LayoutCobranca400* LayoutCobranca400DoBanco(const QString& numeroBanco);
// Adds (or replaces) a bank's layout; for the banks of the next landings.
void RegistraLayoutCobranca400(const QString& numeroBanco, std::shared_ptr<const LayoutCobranca400> layout);

// The CNAB 240 collection file of the older road: its records (240
// characters each) for the context and titles, or the refusal.
using EscritorCobranca240 =
    std::function<Resultado<QStringList>(ContextoRemessaCobranca& ctx, QList<TituloRemessaCobranca>& titulos)>;
void DefineEscritorCobranca240(EscritorCobranca240 escritor);
const EscritorCobranca240& EscritorCobranca240Instalado();

// --- shared rules of the run ----------------------------------------------------
// The borderô code: the bank number zero-filled to 3 and the counter to 5.
QString CodigoBorderoRun(const QString& numeroBanco, int bordero);
// funCalculaDV_NossoNumero: the modulo 11 digit of the first 11 characters
// (weights 7, 8, 9, 2 ... 9 from the left), "X" for a remainder of 10;
// empty for fewer than 11 characters or a character that is not a digit.
QString funCalculaDV_NossoNumero(const QString& texto);
// MontaNossoNumero for the title counter.
QString MontaNossoNumero(const ContextoRemessaCobranca& ctx, const TituloCobranca& linha);

// The values computed per title.
namespace cobranca400 {
// The agreement's monthly Mora over 30 days on the value, to the cent.
Currency JurosDia(const ConvenioCobranca& convenio, const TituloCobranca& linha);
// The row's Desconto percentage of the value, to the cent.
Currency ValorDesconto(const TituloCobranca& linha);
// The due date minus the agreement's discount days when the row has a
// discount; a null date otherwise.
QDate DataLimiteDesconto(const ConvenioCobranca& convenio, const TituloCobranca& linha);
// Valor_Or - Valor for occurrence "04", else 0.
Currency Abatimento(const TituloCobranca& linha);
QString Aceite(const ConvenioCobranca& convenio);
// "02" for a client code of more than 13 characters, else "01".
QString TipoInscricaoPagador(const TituloCobranca& linha);
// The CEP without blanks, ",", "-", "." and "/".
QString CepPagador(const PagadorCobranca& pagador);
// The document number of a field of k positions: a grouped row writes the
// last k characters of its composed nosso número.
QString NumeroDocumento(const TituloRemessaCobranca& titulo, int k);
// The company's CNPJ, digits only.
QString CnpjEmpresa(const EnvioCobranca& envio);
// How a title is named in a refusal.
QString NomeTitulo(const TituloCobranca& linha);
} // namespace cobranca400

// The records of the run, built in memory (nothing is written): headers,
// one detail (and its records) per title in the order given, trailer. The
// bank 001 numbers composed are left in titulos. Refused: a bank without a
// layout for the choice, no titles, any field that does not fit.
Resultado<QStringList> MontaRemessaCobranca(ContextoRemessaCobranca& ctx, QList<TituloRemessaCobranca>& titulos);

// What a written run leaves.
struct RemessaCobrancaGravada {
    QString caminho;
    QString bordero;             // the run's borderô code, for the screen's question
    int registros = 0;
    int titulos = 0;
    Currency total;
};

// The writing run: the titles of the agreement's bank are read from the
// work table with their payers, the records built, the file written under a
// temporary name in its folder and renamed when complete. It runs in one
// transaction that first locks the agreement's row and reads its series
// there; the numbers the titles received (kept in their work rows, so a
// run again sends the same ones), the receivables' nossonumero and the
// series a bank advanced are stored in it, committed only once the file is
// in place. Refused with nothing written nor stored: the file's folder does
// not exist, no titles, any refusal of the records, a disk error.
Resultado<RemessaCobrancaGravada> GravaRemessaCobrancaConvenio(db::Database& db, const ConvenioCobranca& convenio,
                                                               const EnvioCobranca& envio, const QString& caminho,
                                                               const core::Clock& relogio = core::systemClock());

} // namespace lavrix::bankslips
