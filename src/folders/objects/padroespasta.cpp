#include "folders/objects/padroespasta.h"

#include "folders/parties/regraspastas.h"

namespace lavrix::folders {

namespace {
const QString kMoedaPasta = QStringLiteral("#moeda_pasta");
QString textoPadroespasta(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toString().trimmed() : QString(); }
} // namespace

void AplicaMoedaPadrao(db::RecordSet& pasta, db::RecordSet* objeto, bool seletorIndiceVazio)
{
    db::Database db = pasta.database();
    const QString setor = textoPadroespasta(pasta.value(QStringLiteral("Setor")));
    const QString tipo = textoPadroespasta(pasta.value(QStringLiteral("TipoP")));
    if (pasta.isEditing() && !setor.isEmpty() && !tipo.isEmpty() &&
        (textoPadroespasta(pasta.value(QStringLiteral("Moeda_Correcao"))).isEmpty() || seletorIndiceVazio))
        pasta.setValue(QStringLiteral("Moeda_Correcao"), BuscaIndiceTipoSetor(db, setor, tipo, kMoedaPasta));
    if (!objeto || !objeto->isEditing() || !textoPadroespasta(objeto->value(QStringLiteral("moeda_correcao"))).isEmpty()) return;
    const QString indicePasta = textoPadroespasta(pasta.value(QStringLiteral("Moeda_Correcao")));
    if (!indicePasta.isEmpty()) {
        objeto->setValue(QStringLiteral("moeda_correcao"), indicePasta);
        return;
    }
    const QVariant padrao = BuscaIndiceTipoSetor(db, setor, tipo, kMoedaPasta);
    if (!padrao.isNull()) objeto->setValue(QStringLiteral("moeda_correcao"), padrao);
}

void AplicaAdvogadosPadrao(db::RecordSet& pasta, const SeletoresAdvogados& visiveis)
{
    if (pasta.state() != db::DataSetState::Insert) return;
    const QString cliente = textoPadroespasta(pasta.value(QStringLiteral("Cliente")));
    const QString setor = textoPadroespasta(pasta.value(QStringLiteral("Setor")));
    if (cliente.isEmpty() || setor.isEmpty()) return;
    db::Database db = pasta.database();
    const auto aplica = [&](bool visivel, const char* campo, QVariant (*busca)(db::Database&, const QString&, const QString&)) {
        const QString nome = QString::fromLatin1(campo);
        if (!visivel || !textoPadroespasta(pasta.value(nome)).isEmpty()) return;
        const QVariant v = busca(db, cliente, setor);
        if (!v.isNull()) pasta.setValue(nome, v);
    };
    aplica(visiveis.advogado, "Advogado", &BuscaAdvogadoClienteSetor);
    aplica(visiveis.socio, "AdvogadoSocio", &BuscaSocioClienteSetor);
    aplica(visiveis.escritorio, "Escritorio", &BuscaEscritorioClienteSetor);
}

} // namespace lavrix::folders
