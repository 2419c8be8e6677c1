#include "case_intake/rules/exportacaotitulos.h"

#include "case_intake/data/titulosdados.h"
#include "case_intake/rules/registrostitulo.h"
#include "core/files/registrotransferencia.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <memory>
#include <stdexcept>
#include <vector>

namespace lavrix::case_intake {

namespace {

using Tipo = ResultadoExportacaoTitulos::Tipo;

ResultadoExportacaoTitulos respostaExportacao(Tipo tipo, const QString& mensagem)
{
    ResultadoExportacaoTitulos r;
    r.tipo = tipo;
    r.mensagem = mensagem;
    return r;
}

// The lines of one file, each checked for its width as it is added.
class LinhasArquivoTitulos {
public:
    void adiciona(const QString& linha)
    {
        if (linha.size() != kTamanhoRegistroTitulo)
            throw std::logic_error("collection title record of " + std::to_string(linha.size()) + " characters");
        m_bytes += core::ParaWindows1252(linha);
        m_bytes += "\r\n";
        ++m_registros;
    }
    int proximo() const { return m_registros + 1; }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    int m_registros = 0;
};

// The distinct folder rows of the titles (folder, debtor, other party,
// filing situation and lawsuit data), by folder.
std::vector<ProcessoTitulo> pastasDosTitulos(const std::vector<TituloExportacao>& titulos)
{
    std::vector<ProcessoTitulo> r;
    const auto igual = [](const ProcessoTitulo& a, const ProcessoTitulo& b) {
        return a.codigoComp == b.codigoComp && a.nrDevedor == b.nrDevedor && a.outraParte == b.outraParte &&
               a.situacaoAjuizamento == b.situacaoAjuizamento && a.numeroProcesso == b.numeroProcesso &&
               a.vara == b.vara && a.comarca == b.comarca && a.tipoAcao == b.tipoAcao &&
               a.dataDistribuicao == b.dataDistribuicao && a.dataSaida == b.dataSaida && a.valorFinal == b.valorFinal;
    };
    for (const TituloExportacao& t : titulos) {
        bool ja = false;
        for (const ProcessoTitulo& p : r) ja = ja || igual(p, t.processo);
        if (!ja) r.push_back(t.processo);
    }
    std::stable_sort(r.begin(), r.end(), [](const ProcessoTitulo& a, const ProcessoTitulo& b) { return a.codigoComp < b.codigoComp; });
    return r;
}

// A file written whole under a temporary name in its folder; the final
// name comes with commit().
std::unique_ptr<QSaveFile> gravaTemporario(const QString& caminho, const QByteArray& bytes)
{
    if (caminho.trimmed().isEmpty()) return nullptr;
    auto f = std::make_unique<QSaveFile>(caminho);
    if (!f->open(QIODevice::WriteOnly)) return nullptr;
    if (f->write(bytes) != bytes.size()) {
        f->cancelWriting();
        return nullptr;
    }
    return f;
}

} // namespace

QString NomeArquivoTitulos(const QString& caminho, QChar letra)
{
    const QFileInfo fi(caminho);
    const QString nome = fi.fileName();
    const qsizetype ponto = nome.indexOf(QLatin1Char('.'));
    const QString novo = ponto < 0 ? nome + letra : nome.left(ponto) + letra + nome.mid(ponto);
    return caminho.left(caminho.size() - nome.size()) + novo;
}

ResultadoExportacaoTitulos ExportaTitulos(db::Database& db, const PedidoExportacaoTitulos& pedido,
                                          const std::function<void(EtapaExportacao)>& etapa)
{
    if (pedido.convenio.trimmed().isEmpty()) {
        auto r = respostaExportacao(Tipo::Informacao, QStringLiteral("Favor informar o número do convênio (fornecido pela Prestadora)."));
        r.focaConvenio = true;
        return r;
    }
    const auto avisa = [&](EtapaExportacao e) {
        if (etapa) etapa(e);
    };
    const std::vector<TituloExportacao> titulos = LeTitulosExportacao(db, pedido.empresa.nome, pedido.prestador.codigo);
    const std::vector<TituloAdministrativo> administrativos =
        LeTitulosAdministrativos(db, pedido.empresa.nome, pedido.prestador.codigo);
    if (titulos.empty() && administrativos.empty())
        return respostaExportacao(Tipo::Informacao, QStringLiteral("Não existem títulos a serem exportados para estes parâmetros."));

    // The movements of each folder, read once.
    QHash<QString, std::vector<MovimentoExportacao>> movimentos;
    const std::vector<ProcessoTitulo> pastas = pastasDosTitulos(titulos);
    for (const ProcessoTitulo& p : pastas)
        if (!movimentos.contains(p.codigoComp)) movimentos.insert(p.codigoComp, LeMovimentosExportacao(db, p.codigoComp));

    const auto cabecalho = [&](LinhasArquivoTitulos& l, int controle) {
        l.adiciona(RegistroCabecalhoTitulos({pedido.convenio, pedido.empresa, pedido.prestador, pedido.geracao, controle}));
    };
    const auto escreveTitulos = [&](LinhasArquivoTitulos& l) {
        for (const TituloExportacao& t : titulos) l.adiciona(RegistroTituloJ(t, l.proximo()));
        avisa(EtapaExportacao::Titulos);
        for (const ProcessoTitulo& p : pastas)
            for (const MovimentoExportacao& m : movimentos.value(p.codigoComp)) l.adiciona(RegistroMovimentoJ(p, m, l.proximo()));
        avisa(EtapaExportacao::Movimentacoes);
    };
    const auto escreveAdministrativos = [&](LinhasArquivoTitulos& l) {
        for (const TituloAdministrativo& t : administrativos) l.adiciona(RegistroAdministrativoK(t, l.proximo()));
        avisa(EtapaExportacao::CobrancaAdministrativa);
    };
    const auto trailer = [](LinhasArquivoTitulos& l) { l.adiciona(RegistroTrailerZ(l.proximo())); };

    QList<qint64> escritos;
    std::vector<std::unique_ptr<QSaveFile>> arquivos;
    QStringList nomes;
    db::Transaction tr(db);
    const auto grava = [&](const QString& caminho, const LinhasArquivoTitulos& l) {
        auto f = gravaTemporario(caminho, l.bytes());
        if (!f) return false;
        arquivos.push_back(std::move(f));
        nomes << caminho;
        return true;
    };
    const auto falhaArquivo = [&] {
        tr.rollback();
        return respostaExportacao(Tipo::Aviso, QStringLiteral("Não foi possível abrir o arquivo especificado. Favor tentar novamente."));
    };

    if (pedido.unicoArquivo) {
        LinhasArquivoTitulos l;
        cabecalho(l, TomaControleRetorno(db, pedido.empresa.sigla));
        escreveTitulos(l);
        escreveAdministrativos(l);
        trailer(l);
        if (!grava(pedido.arquivo, l)) return falhaArquivo();
        for (const TituloExportacao& t : titulos) escritos << t.codigo;
        for (const TituloAdministrativo& t : administrativos) escritos << t.codigo;
    } else {
        if (!titulos.empty()) {
            LinhasArquivoTitulos l;
            cabecalho(l, TomaControleRetorno(db, pedido.empresa.sigla));
            escreveTitulos(l);
            trailer(l);
            if (!grava(NomeArquivoTitulos(pedido.arquivo, QLatin1Char('J')), l)) return falhaArquivo();
            for (const TituloExportacao& t : titulos) escritos << t.codigo;
        }
        if (!administrativos.empty()) {
            LinhasArquivoTitulos l;
            cabecalho(l, TomaControleRetorno(db, pedido.empresa.sigla));
            escreveAdministrativos(l);
            trailer(l);
            if (!grava(NomeArquivoTitulos(pedido.arquivo, QLatin1Char('K')), l)) return falhaArquivo();
            for (const TituloAdministrativo& t : administrativos) escritos << t.codigo;
        }
    }
    BaixaTitulosExportados(db, escritos);
    tr.commit();
    for (auto& f : arquivos)
        if (!f->commit())
            throw std::runtime_error(("the export file " + f->fileName() + " could not take its name: " + f->errorString()).toStdString());

    ResultadoExportacaoTitulos r;
    r.tipo = Tipo::Sucesso;
    r.arquivos = nomes;
    if (nomes.size() == 2)
        r.mensagem = QStringLiteral("Títulos exportados para os arquivos ") + nomes[0].toUpper() + QStringLiteral(" e ") +
                     nomes[1].toUpper() + QStringLiteral(" com sucesso.");
    else
        r.mensagem = QStringLiteral("Títulos exportados para o arquivo ") + nomes.value(0).toUpper() + QStringLiteral(" com sucesso.");
    return r;
}

} // namespace lavrix::case_intake
