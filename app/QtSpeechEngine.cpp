/*
 * Speaks Italian text through Qt's speechd engine and calls onSaid when a text has been heard to
 * its end. The constructor looks for an Italian locale and voice; without the locale it leaves the
 * state signal unconnected and isAvailable() stays false. say() and stop() set the flags by which
 * stateChanged() tells a finished text from a stopped one.
 */
#include "app/QtSpeechEngine.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>

namespace {

bool isItalian(const QLocale& locale) { return locale.language() == QLocale::Italian; }

// Among the Italian voices, the plain one: speech-dispatcher also lists
// espeak-ng's variants ("italian+whisper" and the like), made by altering it.
std::optional<QVoice> plainVoice(const QList<QVoice>& voices) {
  for (const QVoice& voice : voices) {
    if (!voice.name().contains(u'+')) return voice;
  }
  if (!voices.isEmpty()) return voices.front();
  return std::nullopt;
}

}  // namespace

QtSpeechEngine::QtSpeechEngine() : speech_(std::make_unique<QTextToSpeech>(QStringLiteral("speechd"))) {
  if (speech_->state() == QTextToSpeech::Error) return;
  for (const QLocale& locale : speech_->availableLocales()) {
    if (!isItalian(locale)) continue;
    speech_->setLocale(locale);
    hasItalian_ = true;
    break;
  }
  if (!hasItalian_) return;
  if (const auto voice = plainVoice(speech_->availableVoices())) speech_->setVoice(*voice);
  QObject::connect(speech_.get(), &QTextToSpeech::stateChanged, speech_.get(),
                   [this](QTextToSpeech::State state) { stateChanged(state); });
}

QtSpeechEngine::~QtSpeechEngine() = default;

bool QtSpeechEngine::isAvailable() const { return hasItalian_ && speech_->state() != QTextToSpeech::Error; }

void QtSpeechEngine::say(const QString& text) {
  saying_ = true;
  begun_ = false;
  speech_->say(text);
}

void QtSpeechEngine::stop() {
  // Cleared before the engine stops, so the Ready that follows is not taken for a finished text.
  saying_ = false;
  speech_->stop();
}

void QtSpeechEngine::setRate(double rate) { speech_->setRate(rate); }

void QtSpeechEngine::stateChanged(int state) {
  if (!saying_) return;
  if (state == QTextToSpeech::Speaking) begun_ = true;
  if (state != QTextToSpeech::Ready || !begun_) return;
  // Cleared before the callback, because onSaid may call say() for the next text, which sets it
  // again.
  saying_ = false;
  if (onSaid) onSaid();
}
