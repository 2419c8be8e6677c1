#include "timesheets/rules/importacaotransferencia.h"

#include "core/audit/audit.h"
#include "core/files/registrotransferencia.h"
#include "core/routines/datas.h"
#include "core/routines/tamanhocolunas.h"
#include "platform/money/checkedamount.h"
#include "timesheets/rules/revisaoficha.h"

#include <QFile>
#include <algorithm>
#include <variant>

namespace lavrix::timesheets {

namespace {

FichaTempo fichaDoRegistro(const core::RegistroTransferencia& r, const QString& marca, const QString& hist)
{
    FichaTempo f;
    f.advogado = r.advogado;
    f.cliente = r.cliente;
    f.tipo = r.tipo;
    f.setor = r.setor;
    f.usuario = r.usuario;
    f.tempo = r.tempo;
    f.pasta = r.pasta;
    f.unidade = r.unidade;
    f.prConta = r.prConta;
    f.tempoSimplificado = r.tempoSimplificado;
    f.fatura = marca;
    f.obs = r.obs;
    f.hist = hist;
    f.data = r.data.date();
    f.valor = r.valor;
    f.valorT = r.valorT;
    f.quant = r.quant;
    f.status = r.status;
    f.mov = r.mov;
    f.tipoF = r.tipoF;
    return f;
}

DebiteImportado debiteDoRegistro(const core::RegistroTransferencia& r, const QString& marca, const QString& hist)
{
    DebiteImportado d;
    d.advogado = r.advogado;
    d.cliente = r.cliente;
    d.tipoDeb = r.tipo;
    d.setor = r.setor;
    d.usuario = r.usuario;
    d.pasta = r.pasta;
    d.unidade = r.unidade;
    d.prConta = r.prConta;
    d.fatura = marca;
    d.obs = r.obs;
    d.hist = hist;
    d.data = r.data;
    d.valorAdv = r.valor;
    d.valorT = r.valorT;
    d.quantidade = r.quant;
    d.status = r.status;
    d.mov = r.mov;
    d.valorUnitarioAdv = r.valorUnitarioAdv;
    d.valorUnitarioCliente = r.valorUnitarioCliente;
    return d;
}

// The record's entry or expense, checked as its save would check it: the
// refusal, or nothing.
struct Pendente {
    int posicao = 0;
    QString cliente;
    Currency valorT;
    FichaTempo ficha;
    DebiteImportado debite;
};

std::optional<QString> debiteLongo(const core::LimitesColunas& limites, const DebiteImportado& d)
{
    return limites.foraDaColuna(
        {{QStringLiteral("Advogado"), d.advogado}, {QStringLiteral("Cliente"), d.cliente}, {QStringLiteral("TipoDeb"), d.tipoDeb},
         {QStringLiteral("Setor"), d.setor}, {QStringLiteral("Usuario"), d.usuario}, {QStringLiteral("Pasta"), d.pasta},
         {QStringLiteral("Unidade"), d.unidade}, {QStringLiteral("PRConta"), d.prConta}, {QStringLiteral("Fatura"), d.fatura},
         {QStringLiteral("Obs"), d.obs}, {QStringLiteral("Hist"), d.hist}, {QStringLiteral("Tipo"), d.tipo},
         {QStringLiteral("Valor_Adv"), QVariant::fromValue(d.valorAdv)}, {QStringLiteral("ValorT"), QVariant::fromValue(d.valorT)},
         {QStringLiteral("Quantidade"), QVariant::fromValue(d.quantidade)},
         {QStringLiteral("ValorUnitario_Adv"), QVariant::fromValue(d.valorUnitarioAdv)},
         {QStringLiteral("ValorUnitarioCliente"), QVariant::fromValue(d.valorUnitarioCliente)}});
}

// Builds and checks one record (no database access but the columns' sizes,
// read once per run); the refusal, or the entry ready to store.
std::variant<Pendente, QString> preparaRegistro(const core::LimitesColunas& limites, TipoTransferencia tipo, const core::RegistroTransferencia& r,
                                                const QString& marca, const QString& momento, const ContextoTransferencia& c)
{
    if (!r.campoInvalido.isEmpty())
        return QStringLiteral("o campo %1 não é um número válido ou está fora do intervalo aceito").arg(r.campoInvalido);
    if (c.dataLiberada && !c.dataLiberada(r.data.date()))
        return QStringLiteral("a data %1 está num mês fechado ou antes da data de bloqueio").arg(r.data.toString(QStringLiteral("dd/MM/yyyy")));
    Pendente p;
    p.cliente = r.cliente;
    p.valorT = r.valorT;
    if (tipo == TipoTransferencia::Fichas) {
        p.ficha = fichaDoRegistro(r, marca,
                                  r.hist + QLatin1Char('\n') + QStringLiteral("FT importado em ") + momento + QStringLiteral(" por ")
                                      + c.usuario.login + QStringLiteral(" - (Arq. TXT)"));
        if (auto longo = ValorLongoFicha(limites, p.ficha)) return *longo;
        return p;
    }
    QString hist = r.hist + QLatin1Char('\n') + QStringLiteral("Debite importado em ") + momento + QStringLiteral(" por ") + c.usuario.login;
    hist.remove(QChar(u'\0'));
    p.debite = debiteDoRegistro(r, marca, hist);
    if (auto longo = debiteLongo(limites, p.debite)) return *longo;
    return p;
}

// Rows written per statement batch; the Cancel is heard between batches.
constexpr int kLote = 2000;

// Stores the checked records in one transaction, in file order, with their
// audit rows; false (nothing stored) when the user cancels.
bool gravaPendentes(db::Database& db, TipoTransferencia tipo, const QList<Pendente>& pendentes, const ContextoTransferencia& c,
                    QList<int>& numeros)
{
    db::Transaction t(db);
    for (qsizetype inicio = 0; inicio < pendentes.size(); inicio += kLote) {
        if (c.andamento.cancelou()) {
            t.rollback();
            numeros.clear();
            return false;
        }
        const qsizetype fim = std::min<qsizetype>(pendentes.size(), inicio + kLote);
        QList<core::LinhaSeg> auditoria;
        auditoria.reserve(fim - inicio);
        if (tipo == TipoTransferencia::Fichas) {
            QList<FichaTempo> fichas;
            fichas.reserve(fim - inicio);
            for (qsizetype i = inicio; i < fim; ++i) fichas << pendentes[i].ficha;
            const QList<int> novos = InsereFichasEmLote(db, fichas);
            for (qsizetype i = 0; i < novos.size(); ++i)
                auditoria.append({QStringLiteral("TFicha"), QStringLiteral("Inserir"), QString::number(novos[i]),
                                  TextoAlteracaoFicha(fichas[i]), fichas[i].cliente, fichas[i].valorT});
            numeros += novos;
        } else {
            QList<DebiteImportado> debites;
            debites.reserve(fim - inicio);
            for (qsizetype i = inicio; i < fim; ++i) debites << pendentes[i].debite;
            const QList<int> novos = InsereDebitesEmLote(db, debites);
            for (qsizetype i = 0; i < novos.size(); ++i)
                auditoria.append({QStringLiteral("TDebite"), QStringLiteral("Inserir"), QString::number(novos[i]), QString(),
                                  pendentes[inicio + i].cliente, pendentes[inicio + i].valorT});
            numeros += novos;
        }
        core::GravaSegEmLoteNaConexao(db, c.usuario.login, auditoria);
        c.andamento.informa(fim, pendentes.size());
    }
    if (c.andamento.cancelou()) {
        t.rollback();
        numeros.clear();
        return false;
    }
    t.commit();
    return true;
}

} // namespace

QString MarcaImportacao(const QDateTime& agora) { return QStringLiteral("IMP") + core::DataHoraCompacta(agora); }

ResultadoTransferencia ImportaTransferencia(db::Database& db, TipoTransferencia tipo, const QString& caminho,
                                            const ContextoTransferencia& c)
{
    ResultadoTransferencia res;
    res.marca = MarcaImportacao(c.agora);
    res.listaNumeros = tipo == TipoTransferencia::Fichas ? QStringLiteral(" das Fichas Tempo numero(s) ")
                                                         : QStringLiteral(" dos debites numero(s) ");
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        res.erroLeitura = QStringLiteral("O arquivo %1 não pôde ser aberto.").arg(caminho);
        return res;
    }
    const qint64 registros = (arquivo.size() + core::kTamanhoRegistroTransferencia - 1) / core::kTamanhoRegistroTransferencia;
    const QString momento = MomentoRevisao(c.agora);
    const core::LimitesColunas limites(db, tipo == TipoTransferencia::Fichas ? QStringLiteral("Rirod_FichaT")
                                                                          : QStringLiteral("Rirod_Debite"));
    // First every record read and checked (the run's total held as it grows),
    // then the accepted ones stored together.
    QList<Pendente> pendentes;
    pendentes.reserve(qsizetype(registros)); // one per record at most: no moves as the list grows
    Currency acumulado;
    for (int posicao = 1;; ++posicao) {
        const QByteArray bytes = arquivo.read(core::kTamanhoRegistroTransferencia);
        if (bytes.isEmpty()) break;
        if (posicao % 1000 == 0) {
            if (c.andamento.cancelou()) {
                res.cancelada = true;
                res.recusas.clear();
                return res;
            }
            c.andamento.informa(posicao, registros);
        }
        const std::optional<core::RegistroTransferencia> r = core::LeRegistroTransferencia(bytes);
        if (!r) {
            res.erroLeitura = QStringLiteral("O registro %1 do arquivo está incompleto (%2 de %3 bytes); a importação parou nele.")
                                  .arg(posicao)
                                  .arg(bytes.size())
                                  .arg(core::kTamanhoRegistroTransferencia);
            break;
        }
        // The run's total must hold this record's value before it is stored.
        const std::optional<Currency> total = checkedAdd(acumulado, r->valorT);
        if (!total) {
            res.recusas << QStringLiteral("Registro %1 (cliente %2): o total da importação passa do limite dos valores")
                               .arg(posicao)
                               .arg(r->cliente);
            continue;
        }
        auto preparado = preparaRegistro(limites, tipo, *r, res.marca, momento, c);
        if (const QString* recusa = std::get_if<QString>(&preparado)) {
            res.recusas << QStringLiteral("Registro %1 (cliente %2): %3").arg(posicao).arg(r->cliente, *recusa);
            continue;
        }
        Pendente& p = std::get<Pendente>(preparado);
        p.posicao = posicao;
        pendentes << std::move(p);
        acumulado = *total;
    }
    if (!gravaPendentes(db, tipo, pendentes, c, res.numeros)) {
        res.cancelada = true;
        res.recusas.clear();
        res.erroLeitura.clear();
        return res;
    }
    res.total = acumulado;
    for (qsizetype i = 0; i < res.numeros.size(); ++i) res.listaNumeros += QString::number(res.numeros[i]) + QLatin1Char(',');
    if (!pendentes.isEmpty()) res.ultimoCliente = pendentes.last().cliente;
    return res;
}

} // namespace lavrix::timesheets
